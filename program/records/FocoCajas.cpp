#include "program/records/FocoCajas.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "program/shell/controles/Teclado.h"

bool SaleDeLaCaja(const QEvent* evento) {
  if (evento->type() != QEvent::FocusOut) return false;
  const Qt::FocusReason razon = static_cast<const QFocusEvent*>(evento)->reason();
  return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

void SeleccionarAlEntrar(QWidget* caja) {
  QMetaObject::invokeMethod(
      caja,
      [caja] {
        if (auto* varias = qobject_cast<QPlainTextEdit*>(caja))
          varias->selectAll();
        else
          SeleccionarTexto(caja);
      },
      Qt::QueuedConnection);
}

void DevolverFoco(QWidget* caja) {
  QMetaObject::invokeMethod(
      caja, [caja] { caja->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}
