#pragma once
// The record list: the declared records of the current return, one row each,
// under five headings, with the commands new, edit, delete and close. The
// records window adds it into its container and connects its signals; each
// showing fills it afresh from the library, through objDeclarado(), for
// objListaDeclaraciones().CodDecla.

#include <QWidget>

#include <cstdint>

#include "program/records/ModoDescarga.h"

namespace Kendrum {
class Fallo;
class LectorTablaDeclarados;
struct FilaTablaDeclarados;
}  // namespace Kendrum
class Forma;
class QLabel;
class QPushButton;
class QTableView;
class TablaDeclarados;

class ctrListaDeclarados : public QWidget {
  Q_OBJECT

 public:
  explicit ctrListaDeclarados(QWidget* contenedor = nullptr);

  QTableView* lsvDeclarados() const { return lsvDeclarados_; }

 signals:
  // The record editor on the current record, new or chosen.
  void InsertarControlDeclarado();
  // Cerrar, or the return gone: back to the returns window.
  void descarga(ModoDescarga modo);
  // The list has been filled with `declarados` records.
  void Contados(int declarados);

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AñadirCaptions();
  void InicializarLista();
  void GuardarMedidas();
  void RellenarListaDeclarados();
  // Reads the rows, `primera` already read and about `esperadas` in all,
  // into the list, in steps of 100 under the progress window; the number of
  // rows, 0 when the user cancelled.
  int32_t CargarFilas(Kendrum::LectorTablaDeclarados& lector,
                      const Kendrum::FilaTablaDeclarados& primera, int32_t esperadas);
  void IniciarProgresoCarga(int32_t maximo);
  void AjustarColumnaImporte(bool hayTabla, int filas);
  void SeleccionarActual();
  void HabilitarBotones();
  void Ordenar(int columna);

  void cmdCrearDeclarado_Click();
  void cmdEditar_Click();
  void cmdBorrar_Click();
  void cmdCerrar_Click();

  // The key of the selected row; 0 when no row is selected.
  int32_t ClaveSeleccionada() const;
  // Runs a handler of this control under the program's fault path.
  template <class F>
  void Atender(const char* evento, F&& cuerpo);
  // A record, or the return, another copy of the program deleted: the list
  // again, or back to the returns window.
  void FilaEliminada(const QString& lugar, const Kendrum::Fallo& fallo);

  TablaDeclarados* tabla_ = nullptr;
  QTableView* lsvDeclarados_ = nullptr;
  Forma* shpMarco1_3_ = nullptr;
  QLabel* lblNifLista_ = nullptr;
  QLabel* lblNombreLista_ = nullptr;
  QLabel* lblCDTL_ = nullptr;
  QLabel* lblCDO_ = nullptr;
  QLabel* lblImporteOpe_ = nullptr;
  Forma* shpNifLista_ = nullptr;
  Forma* shpNombreLista_ = nullptr;
  Forma* shpCDTL_ = nullptr;
  Forma* shpCDO_ = nullptr;
  Forma* shpImporteOpe_ = nullptr;
  QPushButton* cmdCrearDeclarado_ = nullptr;
  QPushButton* cmdEditar_ = nullptr;
  QPushButton* cmdBorrar_ = nullptr;
  QPushButton* cmdCerrar_ = nullptr;
  // The list's width as the columns make it, and the measures saved when
  // they were first built: the list and frame widths and the amount
  // heading's width with a scroll bar (twips).
  int anchoLista_ = 0;
  int anchoListaDesplazable_ = 0;
  int anchoMarcoDesplazable_ = 0;
  int anchoImporteDesplazable_ = 0;
  bool mostrado_ = false;
};
