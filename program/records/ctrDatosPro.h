#pragma once
// The invoice-detail tab of the record editor: the book, the operation key,
// the issue and operation dates, the invoice's identification and record
// number and its amounts, bound to objDeclarado() by the tab's binding table
// (Vinculo). The record editor adds it
// and lays it over its tab control's body. A change of book asks the editor
// (Mostrar) for the own-data editor of the new book; an operation key
// without cash criterion clears the collection or payment data of the
// invoice books.

#include <QWidget>

#include <functional>

#include "program/records/EditorVinculado.h"

class BotonLista;
class CajaFecha;
class CajaNum;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

class ctrDatosPro : public QWidget, public EditorVinculado {
  Q_OBJECT

 public:
  explicit ctrDatosPro(QWidget* contenedor = nullptr);

  void Recoger() override;

  // The record editor's Mostrar, set by the editor: the own-data editor of
  // book group `indice`. A fault of it keeps the record's book.
  std::function<void(int indice)> Mostrar;

  // The pop-up code list hands the user's choice of book or key here.
  void SelValorLista(QTreeWidget* lsvLista);
  // The focus to the book's code box, the tab's first control.
  void ponerfoco();
  // Shows the current record's invoice fields.
  void PresentarDatos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AñadirCaptions();
  void InicializarControles();
  void AbrirLista(BotonLista* boton, const QString& clave, QLineEdit* caja);
  // Asks the record editor for the own-data editor of the book just chosen,
  // when it is not the one of the book still shown.
  void MostrarDatosPropios();
  template <class F>
  void Atender(const char* evento, F&& cuerpo);

  QLineEdit* txtCDTL_ = nullptr;
  QLineEdit* txtCDO_ = nullptr;
  QLineEdit* txtIDFac_ = nullptr;
  QLineEdit* txtNumReg_ = nullptr;
  QPlainTextEdit* txtDesLibro_ = nullptr;
  QPlainTextEdit* txtDesOpe_ = nullptr;
  BotonLista* picLibro_ = nullptr;
  BotonLista* picOpe_ = nullptr;
  CajaFecha* txtFechaExp_ = nullptr;
  CajaFecha* txtFechaOpe_ = nullptr;
  CajaNum* cnuBaseImp_ = nullptr;
  CajaNum* cnuTipoImp_ = nullptr;
  CajaNum* cnuCuota_ = nullptr;
  CajaNum* cnuImpFac_ = nullptr;
  CajaNum* cnuBaseimpCoste_ = nullptr;
};
