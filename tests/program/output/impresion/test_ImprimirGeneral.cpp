/*
 * Draws with the small printing helpers on a recording device, then reads back where each text,
 * box and line landed and with which font, pen and brush. Each test makes its own Lienzo, which
 * joins the sheet the helpers draw on with the device that records it. The text tests call
 * Preparar first, because the expected places are worked out from widths and heights in that font;
 * the box test sets line widths instead.
 */
#include <gtest/gtest.h>

#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImprimirGeneral.h"
#include "tests/program/output/impresion/PinturaGrabada.h"

using Prueba::Lienzo;

namespace {

constexpr double kTolerancia = 0.01;  // mm

void Preparar(Hoja& hoja) {
  hoja.Fuente(QStringLiteral("arial"));
  hoja.Tamano(9);
}

TEST(ImprimirGeneral, LeftAndRightTextsSitALittleAboveTheirY) {
  Lienzo l;
  Preparar(l.hoja);
  ImprimirTextoIzquierda(l.hoja, 12, 40, QStringLiteral("Izquierda"));
  ImprimirTextoDerecha(l.hoja, 115, 40, QStringLiteral("-1.234,56"));
  const auto& t = l.dispositivo.Textos();
  ASSERT_EQ(t.size(), 2u);
  // Both texts share one font, so this height serves for the two. A height of 4 mm, for instance,
  // puts the top at 40 - 1.4 = 38.6.
  const double alto = l.dispositivo.Alto(t[0]);
  EXPECT_NEAR(t[0].x, 12, kTolerancia);
  EXPECT_NEAR(l.dispositivo.Arriba(t[0]), 40 - 0.35 * alto, kTolerancia);
  EXPECT_NEAR(t[1].x + l.dispositivo.Ancho(t[1]), 115, kTolerancia) << "ends at x";
  EXPECT_NEAR(l.dispositivo.Arriba(t[1]), 40 - 0.35 * alto, kTolerancia);
}

TEST(ImprimirGeneral, CentredTextTopIsYAndAWideTextStartsLeftOfTheBand) {
  Lienzo l;
  Preparar(l.hoja);
  const QString ancho = QString(80, u'W');
  ImprimirTextoCentrado(l.hoja, 10, 20, 30, QStringLiteral("718"));
  ImprimirTextoCentrado(l.hoja, 10, 30, 30, ancho);
  const auto& t = l.dispositivo.Textos();
  ASSERT_EQ(t.size(), 2u);
  // The band starts at 10 and is 30 wide, so its middle is 25.
  EXPECT_NEAR(t[0].x + l.dispositivo.Ancho(t[0]) / 2, 25, kTolerancia);
  EXPECT_NEAR(l.dispositivo.Arriba(t[0]), 20, kTolerancia);
  // What does not fit is shared between both sides: a text 50 mm wide has 20 to spare and starts
  // at 10 - 10 = 0.
  const double exceso = l.dispositivo.Ancho(t[1]) - 30;
  ASSERT_GT(exceso, 0);
  EXPECT_NEAR(t[1].x, 10 - exceso / 2, kTolerancia);
}

TEST(ImprimirGeneral, LabelIsBasqueInItalicsThenSlashAndSpanishUpright) {
  Lienzo l;
  Preparar(l.hoja);
  ImprimirEtiqueta(l.hoja, 5, 125, QStringLiteral("Ordezko aitorpena"), QString());
  const auto& t = l.dispositivo.Textos();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].texto, QStringLiteral("Ordezko aitorpena"));
  EXPECT_TRUE(t[0].fuente.italic());
  EXPECT_EQ(t[1].texto, QStringLiteral("/ ")) << "an empty Spanish text keeps the slash";
  EXPECT_FALSE(t[1].fuente.italic());
  EXPECT_NEAR(t[0].x, 5, kTolerancia);
  // The width is measured with a blank that the recorded Basque text lacks: the slash starts one
  // italic blank after it.
  EXPECT_NEAR(t[1].x, 5 + l.dispositivo.Ancho(QStringLiteral("Ordezko aitorpena "), t[0].fuente),
              kTolerancia);
  EXPECT_NEAR(l.dispositivo.Arriba(t[0]), 125 - 0.35 * l.dispositivo.Alto(t[0]), kTolerancia);
  EXPECT_FALSE(l.hoja.EsCursiva()) << "italics are left off";
}

TEST(ImprimirGeneral, CentredLabelCentresWithoutTheBlanksRoundTheSlash) {
  Lienzo l;
  Preparar(l.hoja);
  const QString eus = QStringLiteral("Sinadura eta zigilua");
  const QString cas = QStringLiteral("Sello y firma");
  ImprimirEtiquetaCentrada(l.hoja, 70, 243, 70, eus, cas);
  const auto& t = l.dispositivo.Textos();
  ASSERT_EQ(t.size(), 2u);
  QFont recta = t[0].fuente;
  recta.setItalic(false);
  // The band's middle is 70 + 70 / 2 = 105. The half width is taken in upright type and without
  // blanks, although the label is drawn partly in italics and with blanks, so measuring the drawn
  // texts would give another start.
  const double mitad = l.dispositivo.Ancho(eus + u'/' + cas, recta) / 2;
  EXPECT_NEAR(t[0].x, 105 - mitad, kTolerancia);
  EXPECT_TRUE(t[0].fuente.italic());
  EXPECT_EQ(t[1].texto, QStringLiteral(" / Sello y firma"));
  EXPECT_NEAR(t[1].x, t[0].x + l.dispositivo.Ancho(t[0]), kTolerancia);
  EXPECT_NEAR(l.dispositivo.Arriba(t[1]), 243, kTolerancia);
  EXPECT_FALSE(l.hoja.EsCursiva());
}

TEST(ImprimirGeneral, WhiteBoxIsAnOutlineOverTheGreyBand) {
  Lienzo l;
  l.hoja.Grosor(5);
  ImprimirCajaGris(l.hoja, 0.1, 69, 190.5, 79);
  ImprimirCajaBlanca(l.hoja, 0.1, 69, 190.5, 159);
  // Set after the boxes, so only the line takes it; the boxes keep the 5 they were drawn with.
  l.hoja.Grosor(3);
  ImprimirLinea(l.hoja, 10, 40, 10, 67);
  const auto& t = l.dispositivo.Trazos();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].relleno.color(), QColor(224, 224, 224));
  EXPECT_EQ(t[0].pluma.color(), QColor(224, 224, 224));
  EXPECT_EQ(t[1].relleno.style(), Qt::NoBrush) << "the grey band stays visible";
  EXPECT_EQ(t[1].pluma.color(), QColor(Qt::black));
  EXPECT_NEAR(t[1].rect.left(), 0.1, kTolerancia);
  EXPECT_NEAR(t[1].rect.bottom(), 159, kTolerancia);
  // Drawing widths count dots of a 600-dot-per-inch printer.
  EXPECT_NEAR(t[1].pluma.widthF(), 5, 1e-6);
  EXPECT_TRUE(t[2].esLinea);
  EXPECT_NEAR(t[2].pluma.widthF(), 3, 1e-6);
  EXPECT_NEAR(t[2].rect.top(), 40, kTolerancia);
  EXPECT_NEAR(t[2].rect.bottom(), 67, kTolerancia);
}

}  // namespace
