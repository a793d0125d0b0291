#pragma once
// The own data of a record of book U, certain intra-community operations: the
// operation's type, the declared party's key and the member state (each
// chosen from a code list), the term, the goods, the operator's address and
// town, the postal code and other invoices or documents. The record editor
// adds it as "ctrdatosdet" over its second tab. The panel keeps
// no copy of the data: it shows objDpdoi() when it is made and writes each box
// back into it when the user leaves the box (through its binding table,
// Vinculo) or chooses a code, marking objDeclarado() modified; the record
// editor saves. Every field is always shown and usable.

#include <QWidget>

#include <cstdint>

#include "program/records/EditorVinculado.h"
#include "program/shell/listas/frmContenedorLista_718.h"

class BotonLista;
class CajaTexto;
class CajaVariasLineas;
class QLineEdit;
class QTreeWidget;

class ctrDpdoi : public QWidget, public EditorVinculado {
  Q_OBJECT

 public:
  explicit ctrDpdoi(QWidget* contenedor = nullptr);

  void Recoger() override;

  // The pop-up code list hands the user's choice here: the list's Tag names
  // the list, its current entry is the choice.
  void SelValorLista(QTreeWidget* lista);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // A code field: its code box, its disabled description box, its picker,
  // its list and the list's sizes (twips).
  struct Codigo {
    QLineEdit* caja;
    QLineEdit* descripcion;
    BotonLista* selector;
    const char* lista;
    int16_t anchoColumna;
    int16_t altoLista;
    frmContenedorLista_718::Apertura apertura = frmContenedorLista_718::Apertura::Actual;
  };

  void AñadirCaptions();
  void MostrarDatos();
  // Shows a stored code and its description in the current language.
  void MostrarCodigo(const Codigo& campo, const QString& codigo);
  void MostrarDescripcion(const Codigo& campo, const QString& descripcion);
  void AbrirLista(const Codigo& campo);

  Codigo toi_{};
  Codigo cd_{};
  Codigo cem_{};
  CajaTexto* txtPDE_ = nullptr;
  CajaTexto* txtDESBIEN_ = nullptr;
  CajaTexto* txtDOI_ = nullptr;
  CajaTexto* txtPOI_ = nullptr;
  CajaTexto* txtCP_ = nullptr;
  CajaVariasLineas* txtOFOD_ = nullptr;
};
