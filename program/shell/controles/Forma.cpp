/*
 * Paints a flat rectangle; each setter stores its value and schedules a repaint, and the mouse
 * acts on what lies beneath.
 */
#include "program/shell/controles/Forma.h"

#include <QPainter>

Forma::Forma(QWidget* padre) : QWidget(padre) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Forma::setBackColor(const QColor& color) {
  fondo_ = color;
  update();
}

void Forma::setBorderColor(const QColor& color) {
  borde_ = color;
  update();
}

void Forma::setBackStyle(int estilo) {
  estiloFondo_ = estilo;
  update();
}

void Forma::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  if (estiloFondo_ == 1) pintor.fillRect(rect(), fondo_);
  pintor.setPen(borde_);
  // One pixel less each way keeps the right and bottom border lines inside the widget.
  pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}
