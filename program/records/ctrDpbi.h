#pragma once
// The own data of a record of the investment-goods books (I, J): the final
// annual proration, the annual regularisation, the delivery, the
// regularisation made on transfers, the start-of-use date and the goods. The
// record editor adds it as "ctrdatosdet" over its second tab.
// The panel keeps no copy of the data: it shows objDpbi() when it is made and
// writes each box back into it when the user leaves the box, through its
// binding table (Vinculo), marking objDeclarado() modified; the record editor
// saves.

#include <QWidget>

#include "program/records/EditorVinculado.h"

class CajaFecha;
class CajaNum;
class CajaTexto;

class ctrDpbi : public QWidget, public EditorVinculado {
  Q_OBJECT

 public:
  explicit ctrDpbi(QWidget* contenedor = nullptr);

  void Recoger() override;

  // Shows the current values of objDpbi() in the boxes.
  void PresentarDatos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void AñadirCaptions();
  void PrepararCajas();

  CajaTexto* txtPAD_ = nullptr;
  CajaNum* cnuRAD_ = nullptr;
  CajaTexto* txtIDE_ = nullptr;
  CajaNum* cnuRADE_ = nullptr;
  CajaFecha* txtFIU_ = nullptr;
  CajaTexto* txtIDBIEN_ = nullptr;
};
