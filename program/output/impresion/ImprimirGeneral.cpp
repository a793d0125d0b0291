/*
 * Places texts, boxes and two-language labels by working out a start position from the measured
 * text and passing it to Hoja. Measures depend on the font in force, so the caller sets face, size
 * and bold first.
 */
#include "program/output/impresion/ImprimirGeneral.h"

#include <QColor>

#include "program/output/impresion/Hoja.h"

namespace {

// How far above its top a text goes so that y falls a little above the
// middle of its line.
constexpr double kElevacion = 0.35;

double Elevada(const Hoja& hoja, double y, const QString& texto) {
  return y - kElevacion * hoja.AltoTexto(texto);
}

}  // namespace

void ImprimirTextoCentrado(Hoja& hoja, double x, double y, double ancho, const QString& texto) {
  // With x = 10, ancho = 100 and a text 30 wide, writing starts at 45. A text wider than the band
  // sticks out equally on both sides.
  hoja.Escribir(x + ancho / 2 - hoja.AnchoTexto(texto) / 2, y, texto);
}

void ImprimirLinea(Hoja& hoja, double x1, double y1, double x2, double y2) {
  hoja.Linea(x1, y1, x2, y2);
}

void ImprimirCajaBlanca(Hoja& hoja, double x1, double y1, double x2, double y2) {
  hoja.Contorno(x1, y1, x2, y2);
}

// The fill covers what is already there, so grey boxes go before their texts.
void ImprimirCajaGris(Hoja& hoja, double x1, double y1, double x2, double y2) {
  hoja.Relleno(x1, y1, x2, y2, QColor(224, 224, 224));
}

void ImprimirEtiquetaCentrada(Hoja& hoja, double x, double y, double ancho,
                              const QString& textoEuskera, const QString& textoCastellano) {
  const double mitad = hoja.AnchoTexto(textoEuskera + u'/' + textoCastellano) / 2;
  const double inicio = x + ancho / 2 - mitad;
  hoja.Cursiva(true);
  hoja.Escribir(inicio, y, textoEuskera);
  // Measured while italics are still on, as the Basque text was written; upright widths could
  // leave a gap or an overlap.
  const double despues = inicio + hoja.AnchoTexto(textoEuskera);
  hoja.Cursiva(false);
  hoja.Escribir(despues, y, QStringLiteral(" / ") + textoCastellano);
}

void ImprimirEtiqueta(Hoja& hoja, double x, double y, const QString& textoEuskera,
                      const QString& textoCastellano) {
  // One top serves both halves, so they share a line.
  const double arriba = Elevada(hoja, y, textoEuskera);
  hoja.Cursiva(true);
  hoja.Escribir(x, arriba, textoEuskera);
  const double despues = x + hoja.AnchoTexto(textoEuskera + u' ');
  hoja.Cursiva(false);
  hoja.Escribir(despues, arriba, QStringLiteral("/ ") + textoCastellano);
}

void ImprimirTextoDerecha(Hoja& hoja, double x, double y, const QString& texto) {
  // A text 25 wide with x = 190 starts at 165.
  hoja.Escribir(x - hoja.AnchoTexto(texto), Elevada(hoja, y, texto), texto);
}

void ImprimirTextoIzquierda(Hoja& hoja, double x, double y, const QString& texto) {
  hoja.Escribir(x, Elevada(hoja, y, texto), texto);
}
