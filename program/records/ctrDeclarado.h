#pragma once
// The record editor: the identity of the declared party (tax numbers, name,
// country, identification key and tax identifier abroad) over a tab control
// whose first tab holds the invoice details ("Vertalo.ctrDatosPro", named
// "ctrdatosfac") and whose second, once the record has a book, the own-data
// editor of that book ("ctrdatosdet"). Bound to objDeclarado() and the
// own-data models; it keeps no data of its own and checks nothing: the
// record is checked when it is saved. The records window adds it by the name
// "Vertalo.ctrDeclarado" and is reached only by member names
// (InsertarControl) and as the window it sits in.

#include <QWidget>

#include <cstdint>

class BotonLista;
class QFrame;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;

class ctrDeclarado : public QWidget {
  Q_OBJECT

 public:
  explicit ctrDeclarado(QWidget* contenedor = nullptr);

  // 1: the records window afresh, with its list; 5: save, and back to the
  // list when the record was saved. Any other mode does nothing.
  Q_INVOKABLE void descarga(int modo);
  // The own-data editor of book group `indice` (0 R and S, 1 E and F, 2 I
  // and J, 3 U) into the second tab; the data of the other groups is reset.
  Q_INVOKABLE void Mostrar(int indice);
  // The pop-up code list hands the user's choice of country or key here.
  Q_INVOKABLE void SelValorLista(QTreeWidget* lsvLista);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void AñadirCaptions();
  void MostrarDatosDeclarado();
  void AbrirLista(BotonLista* boton, const QString& clave, int16_t anchoColumna, QLineEdit* caja);
  void TomarCampo(QLineEdit* caja);
  // Lays a child over the tab control's body, the body taking its size.
  void Encajar(QWidget* hijo);
  // Tab leads from the tabs through the invoice details and the own data to
  // the buttons.
  void OrdenarTabulacion();
  void SSTab1_Click(int anterior);
  void cmdGuardar_Click();
  void cmdCancelar_Click();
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
  QPushButton* cmdGuardar_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  int pestana_ = 0;
  bool mostrado_ = false;
};
