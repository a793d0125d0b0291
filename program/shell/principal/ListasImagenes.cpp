#include "program/shell/principal/ListasImagenes.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap Lienzo(int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  return p;
}

// A disc with one letter in it, as the help, notice and question pictures.
QPixmap Disco(int lado, const QColor& color, const QString& letra) {
  QPixmap imagen = Lienzo(lado);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
  QFont letraFuente(QStringLiteral("Liberation Sans"));
  letraFuente.setBold(true);
  letraFuente.setPixelSize(lado * 3 / 4);
  p.setFont(letraFuente);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, letra);
  return imagen;
}

QPixmap Pagina() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  QPainterPath hoja;
  hoja.moveTo(3, 1);
  hoja.lineTo(10, 1);
  hoja.lineTo(13, 4);
  hoja.lineTo(13, 15);
  hoja.lineTo(3, 15);
  hoja.closeSubpath();
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawPath(hoja);
  p.drawLine(10, 1, 10, 4);
  p.drawLine(10, 4, 13, 4);
  p.setPen(QColor(0x00, 0x80, 0x00));
  p.drawLine(7, 8, 11, 8);
  p.drawLine(9, 6, 9, 10);
  return imagen;
}

QPixmap Carpeta() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  p.setPen(QColor(0x80, 0x60, 0x00));
  p.setBrush(QColor(0xF0, 0xC8, 0x40));
  p.drawRect(1, 4, 14, 10);
  p.drawRect(1, 2, 6, 2);
  return imagen;
}

QPixmap Aspa() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(3, 3, 13, 13);
  p.drawLine(13, 3, 3, 13);
  return imagen;
}

QPixmap Puerta() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(QColor(0xA0, 0x70, 0x40));
  p.drawRect(2, 1, 7, 14);
  p.setPen(QPen(QColor(0x00, 0x60, 0x00), 2));
  p.drawLine(8, 8, 15, 8);
  p.drawLine(12, 5, 15, 8);
  p.drawLine(12, 11, 15, 8);
  return imagen;
}

}  // namespace

QIcon ilsMDI16(int indice) {
  switch (indice) {
    case 1: return QIcon(Pagina());
    case 2: return QIcon(Carpeta());
    case 3: return QIcon(Aspa());
    case 4: return QIcon(Disco(16, QColor(0x20, 0x60, 0xC0), QStringLiteral("?")));
    case 5: return QIcon(Puerta());
    default: return QIcon();
  }
}

QPixmap ilsMDI32(int indice) {
  switch (indice) {
    case 2: return Disco(32, QColor(0x20, 0x60, 0xC0), QStringLiteral("i"));
    case 3: return Disco(32, QColor(0x00, 0x80, 0x40), QStringLiteral("?"));
    default: return QPixmap();
  }
}
