/*
 * Keeps a lookup button's picture in step with its enabled state and the focus. The button's own
 * focus and enable events, and the served box's focus events seen through an event filter, all end
 * in Actualizar, which chooses one picture.
 */
#include "program/shell/controles/BotonLista.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include "program/shell/principal/ListasImagenes.h"

namespace {
constexpr int kReposo = 4;
constexpr int kConFoco = 5;
constexpr int kInactivo = 7;
}  // namespace

BotonLista::BotonLista(QWidget* padre) : QToolButton(padre) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoRaise(true);
  Actualizar();
}

void BotonLista::Servir(QWidget* caja) {
  // The old box must lose the filter first, or its focus changes would go on reaching this button.
  if (caja_) caja_->removeEventFilter(this);
  caja_ = caja;
  if (caja_) caja_->installEventFilter(this);
  Actualizar();
}

void BotonLista::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QToolButton::keyPressEvent(evento);
}

void BotonLista::focusInEvent(QFocusEvent* evento) {
  QToolButton::focusInEvent(evento);
  Actualizar();
}

void BotonLista::focusOutEvent(QFocusEvent* evento) {
  QToolButton::focusOutEvent(evento);
  Actualizar();
}

void BotonLista::changeEvent(QEvent* evento) {
  QToolButton::changeEvent(evento);
  if (evento->type() == QEvent::EnabledChange) Actualizar();
}

void BotonLista::resizeEvent(QResizeEvent* evento) {
  QToolButton::resizeEvent(evento);
  // The picture fills the button, as a picture box's does.
  setIconSize(size() - QSize(2, 2));
}

bool BotonLista::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) Actualizar();
  return QToolButton::eventFilter(objeto, evento);
}

void BotonLista::Actualizar() {
  int imagen = kReposo;
  // Disabled wins over focus: the button shows 7 even while its box has the focus.
  if (!isEnabled())
    imagen = kInactivo;
  else if (hasFocus() || (caja_ && caja_->hasFocus()))
    imagen = kConFoco;
  // imagen_ starts at 0, none of the three pictures, so the constructor's call gets past this test
  // and sets an icon.
  if (imagen == imagen_) return;
  imagen_ = imagen;
  setIcon(QIcon(ilsMDI32(imagen_)));
}
