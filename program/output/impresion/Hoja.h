#pragma once
// A printed page drawn in millimetres from the top left corner of the
// printable area, over any QPainter: the printer, the print preview and PDF
// share it. Fonts keep their real point size on every device, and the
// drawing width counts dots of a 600-dot-per-inch printer, as the printed
// documents were laid out for one.

#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

class QPagedPaintDevice;

class Hoja {
 public:
  // `nuevaPagina` starts the next page of the device; a sheet without it
  // cannot page.
  Hoja(QPainter& pintor, std::function<void()> nuevaPagina);
  // A sheet over a paged device (printer, PDF writer).
  Hoja(QPainter& pintor, QPagedPaintDevice& dispositivo);

  void Fuente(const QString& familia);
  void Tamano(double puntos);
  void Negrita(bool negrita);
  void Cursiva(bool cursiva);
  bool EsCursiva() const;
  // The drawing width of lines and outlines, in printer dots.
  void Grosor(int puntos);

  // Width of a text and height of its line in the current font, in
  // millimetres.
  double AnchoTexto(const QString& texto) const;
  double AltoTexto(const QString& texto) const;

  // The text with the top of its line at y.
  void Escribir(double x, double y, const QString& texto);
  void Linea(double x1, double y1, double x2, double y2);
  // A rectangle outlined in black in the current drawing width.
  void Contorno(double x1, double y1, double x2, double y2);
  // A rectangle filled with and outlined in `color`.
  void Relleno(double x1, double y1, double x2, double y2, const QColor& color);
  // The device rectangle of a rectangle in millimetres, for pictures drawn
  // by the caller on Pintor().
  QRectF EnDispositivo(const QRectF& milimetros) const;
  QPainter& Pintor() { return pintor_; }

  void NuevaPagina();

 private:
  QPointF Punto(double x, double y) const;
  QPen Pluma(const QColor& color) const;
  void AplicarFuente(QFont fuente);

  QPainter& pintor_;
  std::function<void()> nuevaPagina_;
  double puntosPorMm_;
  int grosor_ = 1;
};
