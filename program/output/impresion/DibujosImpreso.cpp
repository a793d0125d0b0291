/*
 * Draws the form's two pictures directly on the sheet's painter. Each turns its rectangle from
 * millimetres into device units and places its shapes relative to that, so the drawing follows the
 * size asked for. Painter changes stay between save and restore, so the caller's pen, brush, font
 * and clip come back.
 */
#include "program/output/impresion/DibujosImpreso.h"

#include <QPainterPath>

#include "program/output/impresion/Hoja.h"

namespace {

const QColor kVerde(0, 122, 61);
const QColor kRojo(206, 17, 38);

}  // namespace

double DibujarLogo(Hoja& hoja, double x, double y, double alto) {
  const double ancho = alto;  // a square emblem
  const QRectF marco = hoja.EnDispositivo(QRectF(x, y, ancho, alto));
  QPainter& p = hoja.Pintor();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // A shield: green field, a white cross and a red saltire over it.
  QPainterPath escudo;
  const double w = marco.width();
  const double h = marco.height();
  // For a square of 20 mm the sides run at 2 and 18 mm, straight down to 11 mm, then curve to the
  // point at 19.6 mm.
  escudo.moveTo(marco.left() + 0.1 * w, marco.top() + 0.05 * h);
  escudo.lineTo(marco.right() - 0.1 * w, marco.top() + 0.05 * h);
  escudo.lineTo(marco.right() - 0.1 * w, marco.top() + 0.55 * h);
  escudo.quadTo(marco.right() - 0.1 * w, marco.bottom() - 0.1 * h, marco.center().x(),
                marco.bottom() - 0.02 * h);
  escudo.quadTo(marco.left() + 0.1 * w, marco.bottom() - 0.1 * h, marco.left() + 0.1 * w,
                marco.top() + 0.55 * h);
  escudo.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kVerde);
  p.drawPath(escudo);
  // The strokes below run to the edges of the square; the clip cuts them at the shield's outline
  // until restore lifts it.
  p.setClipPath(escudo);
  QPen aspa(kRojo, 0.12 * w);
  p.setPen(aspa);
  p.drawLine(marco.topLeft(), marco.bottomRight());
  p.drawLine(marco.topRight(), marco.bottomLeft());
  // Drawn after the red strokes, so white covers red where they meet.
  QPen cruz(Qt::white, 0.08 * w);
  p.setPen(cruz);
  p.drawLine(QPointF(marco.center().x(), marco.top()), QPointF(marco.center().x(), marco.bottom()));
  p.drawLine(QPointF(marco.left(), marco.top() + 0.45 * h),
             QPointF(marco.right(), marco.top() + 0.45 * h));
  p.restore();
  return ancho;
}

void DibujarBandaDeclarante(Hoja& hoja, double x, double y, double ancho, double alto) {
  const QRectF banda = hoja.EnDispositivo(QRectF(x, y, ancho, alto));
  QPainter& p = hoja.Pintor();
  p.save();
  p.fillRect(banda, QColor(96, 96, 96));
  // The word reads upwards along the band, as on a file tab.
  p.translate(banda.center());
  p.rotate(-90);
  QFont fuente(QStringLiteral("arial"));
  fuente.setBold(true);
  fuente.setPointSizeF(8);
  p.setFont(fuente);
  p.setPen(Qt::white);
  // The axes are turned, so the sides swap: a band 6 wide and 40 high becomes a rectangle 40 by 6
  // centred on the new origin.
  const QRectF girada(-banda.height() / 2, -banda.width() / 2, banda.height(), banda.width());
  p.drawText(girada, Qt::AlignCenter, QStringLiteral("ZERGADUNA"));
  p.restore();
}
