#pragma once
// The record editor: the identity of the declared party (tax numbers, name,
// country, identification key and tax identifier abroad) over a tab control
// whose first tab holds the invoice details (ctrDatosPro, named
// "ctrdatosfac") and whose second, once the record has a book, the own-data
// editor of that book ("ctrdatosdet"). Bound to objDeclarado() and the
// own-data models, each tab by its binding table (Vinculo): a box commits
// when the user leaves it, and every key released inside the editor, the
// switch to the other tab (for the tab left) and Guardar before it saves
// take all the boxes into the models. It keeps no
// data of its own and checks nothing: the record is checked when it is
// saved. The records window adds it and connects its signal InsertarControl.

#include <QWidget>

#include <cstdint>

#include "program/records/ModoDescarga.h"

namespace Kendrum {
class Fallo;
}
class BotonLista;
class ctrDatosPro;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;

class ctrDeclarado : public QWidget {
  Q_OBJECT

 public:
  explicit ctrDeclarado(QWidget* contenedor = nullptr);

  // Lista: the records window afresh, with its list; Guardar: save, and back
  // to the list when the record was saved. Cerrar does nothing here.
  void descarga(ModoDescarga modo);
  // The own-data editor of book group `indice` (0 R and S, 1 E and F, 2 I
  // and J, 3 U) into the second tab; the data of the other groups is reset.
  void Mostrar(int indice);
  // The pop-up code list hands the user's choice of country or key here.
  void SelValorLista(QTreeWidget* lsvLista);
  // The editor is about to go without Guardar (Cancelar, the program
  // ending, the records window's close box): every box is taken, and a
  // changed record asks whether its changes are to be dropped. True when
  // the editor may go, its changes dropped.
  bool ConfirmarSalida();

 signals:
  // 1: the records window's list again, once the record is saved (or found
  // deleted by another copy of the program).
  void InsertarControl(int tipo);
  // Back to the returns window: the return was deleted by another copy of
  // the program.
  void VolverADeclaraciones();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The own-data editor of book group `indice`, made into `contenedor`; a
  // test may stand in for it.
  virtual QWidget* CrearDatosPropios(int indice, QWidget* contenedor) const;
  void showEvent(QShowEvent* evento) override;

 private:
  void AñadirCaptions();
  void MostrarDatosDeclarado();
  void AbrirLista(BotonLista* boton, const QString& clave, int16_t anchoColumna, QLineEdit* caja);
  // Every box of the editor and its tabs into the models, as it stands.
  void Recoger();
  // Key releases of `raiz` and everything inside it come to this editor.
  void VigilarTeclas(QWidget* raiz);
  // One of the identity boxes the user types in.
  bool EsCajaPropia(const QLineEdit* caja) const;
  // Lays a child over the tab control's body, the body taking its size.
  void Encajar(QWidget* hijo);
  // Tab leads from the tabs through the invoice details and the own data to
  // the buttons.
  void OrdenarTabulacion();
  void SSTab1_Click(int anterior);
  // The tab `paso` places on (1 the next, -1 the previous, round), with the
  // keyboard in its first control.
  void CambiarPestana(int paso);
  void cmdGuardar_Click();
  void cmdCancelar_Click();
  // Guardar met the record or its return deleted by another copy of the
  // program: the user is told, and goes back to the list or the returns
  // window.
  void FilaEliminada(const QString& lugar, const Kendrum::Fallo& fallo);
  QWidget* Hijo(const QString& nombre) const;
  template <class F>
  void Atender(const char* evento, F&& cuerpo);

  QWidget* fraDeclarado_ = nullptr;
  QLineEdit* txtNIF_ = nullptr;
  QLineEdit* txtNifRepLegal_ = nullptr;
  QLineEdit* txtPais_ = nullptr;
  QLineEdit* txtDesPais_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QLineEdit* txtClave_ = nullptr;
  QLineEdit* txtDesClave_ = nullptr;
  QLineEdit* txtNoIDFiscal_ = nullptr;
  BotonLista* picPais_ = nullptr;
  BotonLista* picClave_ = nullptr;
  QTabBar* SSTab1_ = nullptr;
  QFrame* fraPestanas_ = nullptr;
  ctrDatosPro* factura_ = nullptr;
  QPushButton* cmdGuardar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  int pestana_ = 0;
  bool mostrado_ = false;
};
