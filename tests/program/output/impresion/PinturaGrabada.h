#pragma once
// A paint device that records what is drawn on it instead of drawing it:
// texts with their font and place, lines and rectangles with their pen and
// brush, each with its page. 600 dots per inch, an A4 sheet; positions are
// read back in millimetres.

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QTextItem>

#include <vector>

#include "program/output/impresion/Hoja.h"

namespace Prueba {

inline constexpr double kPuntosPorMm = 600 / 25.4;

struct TextoGrabado {
  QString texto;
  double x;     // left end, mm
  double base;  // baseline, mm
  QFont fuente;
  int pagina;
};

struct TrazoGrabado {
  QRectF rect;  // mm; a line keeps its two ends as the corners
  bool esLinea;
  QPen pluma;
  QBrush relleno;
  int pagina;
};

class MotorGrabador : public QPaintEngine {
 public:
  MotorGrabador() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& estado) override {
    if (estado.state() & DirtyPen) pluma_ = estado.pen();
    if (estado.state() & DirtyBrush) relleno_ = estado.brush();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    textos.push_back(
        {item.text(), p.x() / kPuntosPorMm, p.y() / kPuntosPorMm, item.font(), pagina});
  }
  void drawLines(const QLineF* lineas, int n) override {
    for (int i = 0; i < n; ++i)
      trazos.push_back({QRectF(lineas[i].p1() / kPuntosPorMm, lineas[i].p2() / kPuntosPorMm), true,
                        pluma_, relleno_, pagina});
  }
  void drawRects(const QRectF* rects, int n) override {
    for (int i = 0; i < n; ++i)
      trazos.push_back(
          {QRectF(rects[i].topLeft() / kPuntosPorMm, rects[i].bottomRight() / kPuntosPorMm), false,
           pluma_, relleno_, pagina});
  }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  std::vector<TextoGrabado> textos;
  std::vector<TrazoGrabado> trazos;
  int pagina = 1;

 private:
  QPen pluma_;
  QBrush relleno_;
};

class HojaGrabada : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &motor_; }
  void NuevaPagina() { ++motor_.pagina; }
  const std::vector<TextoGrabado>& Textos() const { return motor_.textos; }
  const std::vector<TrazoGrabado>& Trazos() const { return motor_.trazos; }
  int Paginas() const { return motor_.pagina; }

  // Top of a recorded text's line, mm: the baseline less the font's ascent.
  double Arriba(const TextoGrabado& t) const {
    return t.base - QFontMetricsF(t.fuente, this).ascent() / kPuntosPorMm;
  }
  double Ancho(const TextoGrabado& t) const { return Ancho(t.texto, t.fuente); }
  double Ancho(const QString& texto, const QFont& fuente) const {
    return QFontMetricsF(fuente, this).horizontalAdvance(texto) / kPuntosPorMm;
  }
  double Alto(const TextoGrabado& t) const {
    return QFontMetricsF(t.fuente, this).height() / kPuntosPorMm;
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return static_cast<int>(210 * kPuntosPorMm);
      case PdmHeight:
        return static_cast<int>(297 * kPuntosPorMm);
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 600;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 1 << 24;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  mutable MotorGrabador motor_;
};

// A sheet in millimetres over a recording device, painting from its creation.
struct Lienzo {
  HojaGrabada dispositivo;
  QPainter pintor{&dispositivo};
  Hoja hoja{pintor, [this] { dispositivo.NuevaPagina(); }};
};

}  // namespace Prueba
