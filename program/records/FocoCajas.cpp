/*
 * Tells focus moves between controls from those of the whole window by the event's reason, and
 * queues its own selection and focus changes until the current event is done.
 */
#include "program/records/FocoCajas.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "program/shell/controles/Teclado.h"

namespace {

// A focus change between controls, not the window losing the keyboard or
// getting it back as a whole.
bool EntreControles(const QEvent* evento) {
  // The cast is valid for focus events alone, so both callers test the type first.
  const Qt::FocusReason razon = static_cast<const QFocusEvent*>(evento)->reason();
  return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

}  // namespace

bool SaleDeLaCaja(const QEvent* evento) {
  return evento->type() == QEvent::FocusOut && EntreControles(evento);
}

bool EntraEnLaCaja(const QEvent* evento) {
  return evento->type() == QEvent::FocusIn && EntreControles(evento);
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
  // As the context object, `caja` cancels the queued call if it is destroyed first.
  QMetaObject::invokeMethod(
      caja, [caja] { caja->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
}
