/*
 * Paints the program's small pictures with QPainter and hands them out by index. ilsMDI16 and
 * ilsMDI32 map an index to a drawing function, and each picture starts from the transparent square
 * that Lienzo makes. Pictures are drawn again on every call, with nothing kept between calls. An
 * index without a case gives a null icon or pixmap rather than an error.
 */
#include "program/shell/principal/ListasImagenes.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// The fill is needed because a new QPixmap holds undefined pixels, which would show wherever
// nothing is painted.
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
  // Half a pixel in from each edge, so that the smoothed rim is not cut off: with a side of 16 the
  // circle spans 0.5 to 15.5.
  p.drawEllipse(QRectF(0.5, 0.5, lado - 1, lado - 1));
  QFont letraFuente(QStringLiteral("Liberation Sans"));
  letraFuente.setBold(true);
  // Integer arithmetic: 12 pixels for a side of 16, 24 for a side of 32.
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
  // The folded corner: both lines meet at (10, 4), below the slanted edge from (10, 1) to (13, 4).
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
  // The shaft and both barbs end at (15, 8), which makes the arrow point out to the right.
  p.drawLine(8, 8, 15, 8);
  p.drawLine(12, 5, 15, 8);
  p.drawLine(12, 11, 15, 8);
  return imagen;
}

// A return: a sheet with ruled lines.
QPixmap Declaracion() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setBrush(Qt::white);
  p.drawRect(2, 1, 11, 14);
  p.setPen(QColor(0x20, 0x60, 0xC0));
  for (int y = 4; y <= 12; y += 2) p.drawLine(4, y, 11, y);
  return imagen;
}

// A person's head and shoulders filling `caja`.
void Persona(QPainter& p, const QRectF& caja, const QColor& color) {
  // The width sets every proportion; the height only places the base of the shoulders. For the box
  // (2, 1, 12, 14) the head spans x = 5.6 to 10.4 and the curve's control points lie at y = 6.4.
  const qreal l = caja.width();
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRectF(caja.left() + l * 0.3, caja.top(), l * 0.4, l * 0.4));
  QPainterPath hombros;
  hombros.moveTo(caja.left(), caja.bottom());
  hombros.cubicTo(caja.left(), caja.top() + l * 0.45, caja.right(), caja.top() + l * 0.45,
                  caja.right(), caja.bottom());
  hombros.closeSubpath();
  p.drawPath(hombros);
}

const QColor kVerdeOscuro(0x00, 0x40, 0x00);

QPixmap Declarante() {
  QPixmap imagen = Lienzo(16);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  Persona(p, QRectF(2, 1, 12, 14), kVerdeOscuro);
  return imagen;
}

// The declarant list's picture: a declarant with an open arrow (opening) or
// a red cross (deleting).
QPixmap DeclaranteModo(bool borrar) {
  QPixmap imagen = Lienzo(32);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The figure ends at x = 23 and the mark begins near 19, so the mark is painted second to lie on
  // top.
  Persona(p, QRectF(1, 2, 22, 26), kVerdeOscuro);
  if (borrar) {
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(20, 18, 29, 27);
    p.drawLine(29, 18, 20, 27);
  } else {
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(19, 23, 29, 23);
    p.drawLine(25, 19, 29, 23);
    p.drawLine(25, 27, 29, 23);
  }
  return imagen;
}

// A picker button: a framed square with an arrow pointing down to the list it
// opens. With the focus it is lit; disabled it is greyed out.
enum class EstadoSelector { Reposo, Foco, Inactivo };
QPixmap Selector(EstadoSelector estado) {
  // The colours at rest. The focus replaces background and border but keeps the arrow; the
  // disabled state replaces all three.
  QColor fondo(0xE0, 0xE0, 0xE0), borde(0x80, 0x80, 0x80), flecha(0x00, 0x40, 0x00);
  if (estado == EstadoSelector::Foco) {
    fondo = QColor(0xC8, 0xE0, 0xFF);
    borde = QColor(0x20, 0x60, 0xC0);
  } else if (estado == EstadoSelector::Inactivo) {
    fondo = QColor(0xF0, 0xF0, 0xF0);
    borde = flecha = QColor(0xB0, 0xB0, 0xB0);
  }
  QPixmap imagen = Lienzo(32);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(borde, 2));
  p.setBrush(fondo);
  // The pen is two pixels wide and centred on the outline, so an inset of one keeps the frame
  // inside the 32 pixels.
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(flecha);
  p.drawPolygon(QPolygonF({QPointF(8, 12), QPointF(24, 12), QPointF(16, 22)}));
  return imagen;
}

}  // namespace

// Cases 1 to 5 must follow the order of the toolbar's buttons, because MenusMDI718::CrearBarra
// counts its pictures up from 1.
QIcon ilsMDI16(int indice) {
  switch (indice) {
    case 1:
      return QIcon(Pagina());
    case 2:
      return QIcon(Carpeta());
    case 3:
      return QIcon(Aspa());
    case 4:
      return QIcon(Disco(16, QColor(0x20, 0x60, 0xC0), QStringLiteral("?")));
    case 5:
      return QIcon(Puerta());
    case 10:
      return QIcon(Declaracion());
    case 12:
      return QIcon(Declarante());
    default:
      return QIcon();
  }
}

// Numbered apart from ilsMDI16: 4 is the help disc there and the picker at rest here.
QPixmap ilsMDI32(int indice) {
  switch (indice) {
    case 1:
      return DeclaranteModo(false);
    case 2:
      return Disco(32, QColor(0x20, 0x60, 0xC0), QStringLiteral("i"));
    case 3:
      return Disco(32, QColor(0x00, 0x80, 0x40), QStringLiteral("?"));
    case 4:
      return Selector(EstadoSelector::Reposo);
    case 5:
      return Selector(EstadoSelector::Foco);
    case 6:
      return DeclaranteModo(true);
    case 7:
      return Selector(EstadoSelector::Inactivo);
    default:
      return QPixmap();
  }
}
