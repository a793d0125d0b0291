#include "program/shell/principal/IconoPrograma.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Dibujar(int lado) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(lado / 64.0, lado / 64.0);
  // The book: a blue cover and a white page over it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x4E, 0x8C));
  p.drawRoundedRect(QRectF(6, 4, 52, 56), 5, 5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(13, 9, 41, 46));
  // Ruled lines and a column, as a record book's page.
  p.setPen(QPen(QColor(0x9D, 0xB8, 0xD9), 1.5));
  for (int y = 36; y <= 50; y += 7) p.drawLine(QPointF(16, y), QPointF(51, y));
  p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 1.5));
  p.drawLine(QPointF(38, 31), QPointF(38, 53));
  // The model number.
  QFont numero(QStringLiteral("Liberation Sans"));
  numero.setBold(true);
  numero.setPixelSize(18);
  p.setFont(numero);
  p.setPen(QColor(0x1F, 0x4E, 0x8C));
  p.drawText(QRectF(13, 9, 41, 22), Qt::AlignCenter, QStringLiteral("718"));
  return imagen;
}

}  // namespace

QIcon IconoPrograma() {
  QIcon icono;
  for (int lado : {16, 24, 32, 48, 64, 128}) icono.addPixmap(Dibujar(lado));
  return icono;
}
