#pragma once
// The own data of a record of the investment-goods books (I, J): the final
// annual proration, the annual regularisation, the delivery, the
// regularisation made on transfers, the start-of-use date and the goods. The
// record editor adds it as "ctrdatosdet" over its second tab.
// The panel keeps no copy of the data: it shows objDpbi() when it is made and
// writes each box back into it when the user leaves the box, marking
// objDeclarado() modified; the record editor saves.

#include <QWidget>

class CajaFecha;
class CajaNum;
class CajaTexto;

class ctrDpbi : public QWidget {
  Q_OBJECT

 public:
  explicit ctrDpbi(QWidget* contenedor = nullptr);

  // Shows the current values of objDpbi() in the boxes.
  Q_INVOKABLE void PresentarDatos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AñadirCaptions();
  void PrepararCajas();

  void txtPAD_LostFocus();
  void txtIDE_LostFocus();
  void txtIDBIEN_LostFocus();
  void cnuRAD_LostFocus();
  void cnuRADE_LostFocus();
  void txtFIU_LostFocus();

  CajaTexto* txtPAD_ = nullptr;
  CajaNum* cnuRAD_ = nullptr;
  CajaTexto* txtIDE_ = nullptr;
  CajaNum* cnuRADE_ = nullptr;
  CajaFecha* txtFIU_ = nullptr;
  CajaTexto* txtIDBIEN_ = nullptr;
};
