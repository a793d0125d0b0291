// ctrDpfe: what each box does with the focus, and the binding of its boxes
// into objDpfe() when the user leaves one and when the record editor gathers
// them all.

#include <QEvent>
#include <QLineEdit>

#include "program/records/FocoCajas.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpfe.h"
#include "program/records/ctrDpfe.h"
#include "program/records/ctrDpfe_Campos.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Vinculo.h"

bool ctrDpfe::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return QWidget::eventFilter(objeto, evento);
  if (EntraEnLaCaja(evento) && caja != txtFMC_)
    SeleccionarAlEntrar(caja);
  else if (SaleDeLaCaja(evento))
    Atender("LostFocus", [caja] {
      Vinculo::Tomar(CamposDpfe::kCampos, caja, objDpfe(), objDeclarado().Modificado);
    });
  return QWidget::eventFilter(objeto, evento);
}

void ctrDpfe::Recoger() {
  Vinculo::Recoger(CamposDpfe::kCampos, this, objDpfe(), objDeclarado().Modificado);
}
