/*
 * Turns drawing calls in millimetres into painter calls in device units. The scale is read from
 * the device once, at construction; positions and pens are multiplied by it and text measures
 * divided by it. The current font lives in the painter, not here, so it must be set before a text
 * is measured or written. Only the drawing width is state of the sheet itself.
 */
#include "program/output/impresion/Hoja.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

namespace {

constexpr double kMmPorPulgada = 25.4;
// The drawing width of the documents counts dots of this printer resolution.
constexpr double kPuntosTrazoPorPulgada = 600;

}  // namespace

// The painter must already be active, because its device gives the scale. The horizontal
// resolution serves both axes: 600 dots per inch make about 23.62 units per millimetre.
Hoja::Hoja(QPainter& pintor, std::function<void()> nuevaPagina)
    : pintor_(pintor),
      nuevaPagina_(std::move(nuevaPagina)),
      puntosPorMm_(pintor.device()->logicalDpiX() / kMmPorPulgada) {
  // A fresh job writes in the printer's default face; "arial" keeps the
  // metrics the same on every device.
  QFont fuente(QStringLiteral("arial"));
  fuente.setPointSizeF(10);
  AplicarFuente(fuente);
}

// The function keeps a reference to the device, which must outlive the sheet.
Hoja::Hoja(QPainter& pintor, QPagedPaintDevice& dispositivo)
    : Hoja(pintor, [&dispositivo] { dispositivo.newPage(); }) {}

// Every font change passes through here, so no setter can bring hinting back.
void Hoja::AplicarFuente(QFont fuente) {
  // Hinting would round the widths to whole device pixels, and then the
  // same text would measure differently on screen, printer and PDF.
  fuente.setHintingPreference(QFont::PreferNoHinting);
  pintor_.setFont(fuente);
}

void Hoja::Fuente(const QString& familia) {
  QFont fuente = pintor_.font();
  fuente.setFamily(familia);
  AplicarFuente(fuente);
}

void Hoja::Tamano(double puntos) {
  QFont fuente = pintor_.font();
  fuente.setPointSizeF(puntos);
  AplicarFuente(fuente);
}

void Hoja::Negrita(bool negrita) {
  QFont fuente = pintor_.font();
  fuente.setBold(negrita);
  AplicarFuente(fuente);
}

void Hoja::Cursiva(bool cursiva) {
  QFont fuente = pintor_.font();
  fuente.setItalic(cursiva);
  AplicarFuente(fuente);
}

bool Hoja::EsCursiva() const { return pintor_.font().italic(); }

void Hoja::Grosor(int puntos) { grosor_ = puntos; }

double Hoja::AnchoTexto(const QString& texto) const {
  return QFontMetricsF(pintor_.font(), pintor_.device()).horizontalAdvance(texto) / puntosPorMm_;
}

// The text does not matter: the height is the font's ascent plus descent, the same for an empty
// text.
double Hoja::AltoTexto(const QString&) const {
  return QFontMetricsF(pintor_.font(), pintor_.device()).height() / puntosPorMm_;
}

QPointF Hoja::Punto(double x, double y) const { return {x * puntosPorMm_, y * puntosPorMm_}; }

QPen Hoja::Pluma(const QColor& color) const {
  QPen pluma(color);
  // The scale times 25.4 is the device's resolution, so a width of 6 becomes 12 units at 1200 dots
  // per inch and 3 at 300.
  pluma.setWidthF(grosor_ * puntosPorMm_ * kMmPorPulgada / kPuntosTrazoPorPulgada);
  return pluma;
}

void Hoja::Escribir(double x, double y, const QString& texto) {
  // drawText places the baseline at the given point; adding the ascent makes y the top of the line
  // instead.
  const double ascenso = QFontMetricsF(pintor_.font(), pintor_.device()).ascent();
  pintor_.setPen(Qt::black);
  pintor_.drawText(Punto(x, y) + QPointF(0, ascenso), texto);
}

void Hoja::Linea(double x1, double y1, double x2, double y2) {
  pintor_.setPen(Pluma(Qt::black));
  pintor_.drawLine(Punto(x1, y1), Punto(x2, y2));
}

void Hoja::Contorno(double x1, double y1, double x2, double y2) {
  pintor_.setPen(Pluma(Qt::black));
  pintor_.setBrush(Qt::NoBrush);
  // Normalizing lets the two corners come in any order.
  pintor_.drawRect(QRectF(Punto(x1, y1), Punto(x2, y2)).normalized());
}

void Hoja::Relleno(double x1, double y1, double x2, double y2, const QColor& color) {
  pintor_.setPen(Pluma(color));
  pintor_.setBrush(color);
  pintor_.drawRect(QRectF(Punto(x1, y1), Punto(x2, y2)).normalized());
  // Leaves no brush behind, so a shape drawn later on the painter is not filled by accident.
  pintor_.setBrush(Qt::NoBrush);
}

QRectF Hoja::EnDispositivo(const QRectF& milimetros) const {
  return {Punto(milimetros.left(), milimetros.top()),
          Punto(milimetros.right(), milimetros.bottom())};
}

void Hoja::NuevaPagina() {
  // Calling an empty std::function would throw, so without one this does nothing.
  if (nuevaPagina_) nuevaPagina_();
}
