/*
 * Paints the form of model 718 on a recording device and checks what was drawn: texts by place and
 * font, frames by corners and pen. A test fills a DatosImpreso, changes the fields it is about,
 * calls PintarDeclaracion on a fresh Lienzo and looks through the recorded texts and strokes.
 * Positions are compared in millimetres. Interface language and regional settings affect the
 * printed values, so the fixture sets both before painting. The remaining tests cover restoring
 * state after a fault and the Basque day suffix.
 */
#include <QLocale>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/impresion/IdiomaTemporal.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/resources/TablaCadenas.h"
#include "tests/program/output/impresion/ImpresoPrueba.h"
#include "tests/program/output/impresion/PinturaGrabada.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"

using Prueba::Buscar;
using Prueba::DatosDePrueba;
using Prueba::Lienzo;

namespace {

// One dot at 600 per inch is about 0.042 mm, so this allows for rounding to the nearest dot and
// little more.
constexpr double kTolerancia = 0.02;  // mm

// Decides how a and b of a Caso are read: a is the left end, the right end, or the start of a band
// that b closes.
enum class Lugar { Izquierda, Centrado, Derecha };

// One expected text. The meaning of y depends on lugar: for centred text it is the top of the
// line, for the others a point 0.35 of the line's height below the top.
struct Caso {
  const char* texto;
  Lugar lugar;
  double a;  // x, or the band's left edge when centred
  double b;  // the band's right edge when centred
  double y;
  double puntos;
  bool negrita;
  bool cursiva;
};

// Where the fixed texts and the values of DatosDePrueba() stand on the form.
const Caso kCasos[] = {
    {"Ekitaldia:", Lugar::Izquierda, 52.4, 0, 33.3, 7, false, false},
    {"Ejercicio:", Lugar::Izquierda, 52.4, 0, 35.88, 7, false, false},
    {"Epealdia:", Lugar::Izquierda, 111.4, 0, 33.3, 7, false, true},
    {"Per\u00EDodo:", Lugar::Izquierda, 111.4, 0, 35.88, 7, false, false},
    {"718", Lugar::Centrado, 167.24, 190.54, 15, 36, false, false},
    {"FORU OGASUNA", Lugar::Izquierda, 21, 0, 10, 6, true, true},
    {"HACIENDA FORAL", Lugar::Izquierda, 20, 0, 13, 6, true, false},
    {"Ogasun eta Finantza Saila", Lugar::Centrado, 0, 50, 22, 7, false, false},
    {"Departamento de Hacienda y Finanzas", Lugar::Centrado, 0, 50, 26, 7, false, false},
    {"www.example-hacienda.eus", Lugar::Centrado, 0, 50, 29, 6, true, false},
    {"BALIO ERANTSIAREN GAINEKO ZERGA", Lugar::Centrado, 50, 167, 2, 11, false, true},
    {"IMPUESTO SOBRE EL VALOR A\u00D1ADIDO", Lugar::Centrado, 50, 167, 7, 11, false, false},
    {"Declaraci\u00F3n de operaciones incluidas en los libros registro de IVA", Lugar::Centrado, 50,
     169, 16, 9, true, false},
    {"2013", Lugar::Izquierda, 64, 0, 34.5, 7, true, false},
    {"2\u00BATRIMESTRE", Lugar::Izquierda, 125, 0, 34.5, 7, true, false},
    {"NA/IFK", Lugar::Izquierda, 12, 0, 41, 7, false, true},
    {"D.N.I./C.I.F.", Lugar::Izquierda, 12, 0, 44, 7, false, false},
    {"Probintzia", Lugar::Izquierda, 112.19, 0, 59, 7, false, true},
    {"C\u00F3d. Postal", Lugar::Izquierda, 79.95, 0, 62, 7, false, false},
    {"12345678Z", Lugar::Centrado, 10, 38, 46, 7, true, false},
    {"EMPRESA DE PRUEBA SL", Lugar::Centrado, 38, 165, 46, 7, true, false},
    {"12", Lugar::Centrado, 80.24, 95.24, 54.9, 7, true, false},
    {"944000000", Lugar::Centrado, 155.24, 190.24, 54.9, 7, true, false},
    {"01001", Lugar::Centrado, 78, 94, 64, 7, true, false},
    {"ARABA/\u00C1LAVA", Lugar::Centrado, 110, 178, 64, 7, true, false},
    {"complementaria'.", Lugar::Izquierda, 5, 0, 106, 8, false, false},
    {"Ordezko aitorpena", Lugar::Izquierda, 5, 0, 125, 8, false, true},
    {"X", Lugar::Izquierda, 76.5, 0, 132, 9, true, false},
    {"3", Lugar::Izquierda, 165, 0, 153, 9, true, false},
    {"Aitorpenean jasotako eragiketa kopurua", Lugar::Izquierda, 5, 0, 180, 8, true, true},
    {"42", Lugar::Derecha, 187, 0, 182, 9, true, false},
    {"Kuotaren", Lugar::Centrado, 108, 148, 200, 8, false, true},
    {"de la cuota", Lugar::Centrado, 108, 148, 210, 8, false, false},
    {"4", Lugar::Izquierda, 148, 0, 218, 8, false, false},
    {"1.234.567,89", Lugar::Derecha, 104, 0, 218, 9, true, false},
    {"-0,50", Lugar::Derecha, 144, 0, 218, 9, true, false},
    {"0,00", Lugar::Derecha, 186, 0, 218, 9, true, false},
    {"Data", Lugar::Izquierda, 60, 0, 235, 9, false, true},
    {"Fecha", Lugar::Izquierda, 60, 0, 238, 9, false, false},
};

class ImpresoTest : public ::testing::Test {
 protected:
  // The amounts are expected with Spanish separators, as in "1.234.567,89", whatever the settings
  // of the machine. Interface language is set apart from this because it governs words and date
  // order, not number format.
  Prueba::Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
  IdiomaPrueba idioma_{kCastellano};
};

TEST_F(ImpresoTest, BlocksPutTheirTextsWhereTheOfficialFormHasThem) {
  Lienzo l;
  PintarDeclaracion(l.hoja, DatosDePrueba(), QStringLiteral("EJEMPLAR PARA EL INTERESADO"),
                    QStringLiteral("AITORTZAILEARENTZAKO ALEA"));
  for (const Caso& c : kCasos) {
    const QString texto = QString::fromUtf8(c.texto);
    SCOPED_TRACE(c.texto);
    // The same text can stand in more than one place on the form, so the search is given the
    // expected position too. The exact checks come afterwards, according to the alignment.
    const Prueba::TextoGrabado* t = Buscar(l.dispositivo, texto, c.a, c.y);
    ASSERT_NE(t, nullptr);
    const double ancho = l.dispositivo.Ancho(*t);
    const double alto = l.dispositivo.Alto(*t);
    switch (c.lugar) {
      case Lugar::Izquierda:
        EXPECT_NEAR(t->x, c.a, kTolerancia);
        // These texts are set by a point within the line, not by its top. The distance scales with
        // the font's height, so it has to be worked out from the recorded font.
        EXPECT_NEAR(l.dispositivo.Arriba(*t), c.y - 0.35 * alto, kTolerancia);
        break;
      case Lugar::Derecha:
        // The device records left ends, so the right end is the left plus the measured width. For
        // "1.234.567,89" that sum must be 104, however wide the digits are.
        EXPECT_NEAR(t->x + ancho, c.a, kTolerancia);
        EXPECT_NEAR(l.dispositivo.Arriba(*t), c.y - 0.35 * alto, kTolerancia);
        break;
      case Lugar::Centrado:
        // The middle of the text is compared with the middle of the band: "718" between 167.24 and
        // 190.54 must be centred on 178.89.
        EXPECT_NEAR(t->x + ancho / 2, (c.a + c.b) / 2, kTolerancia);
        EXPECT_NEAR(l.dispositivo.Arriba(*t), c.y, kTolerancia);
        break;
    }
    EXPECT_DOUBLE_EQ(t->fuente.pointSizeF(), c.puntos);
    EXPECT_EQ(t->fuente.bold(), c.negrita);
    EXPECT_EQ(t->fuente.italic(), c.cursiva);
  }
}

TEST_F(ImpresoTest, LabelsPairBasqueAndSpanishOnOneLine) {
  Lienzo l;
  PintarDeclaracion(l.hoja, DatosDePrueba(), QStringLiteral("BORRADOR"),
                    QStringLiteral("ZIRRIBORRO"));
  // The Basque and the Spanish halves of a label are drawn as two texts, because one is italic and
  // the other is not. A pair states what the halves must share: line, size and starting point or
  // band.
  struct Par {
    const char* euskera;
    const char* castellano;
    double a, b;  // the band a centred label is centred in; a alone: starts there
    double y;
    double puntos;
  };
  for (const Par& p :
       {Par{"ZIRRIBORRO", " / BORRADOR", 0, 190, 273, 9},
        Par{"2013/05/11n", " / 11/05/2013", 70, 140, 238, 9},
        Par{"Ordezko aitorpena", "/ Declaraci\u00F3n sustitutiva ..............", 5, 0, 125, 8},
        Par{"Hileko aitorpena", " / Declaraci\u00F3n mensual", 50, 167, 24, 8}}) {
    SCOPED_TRACE(p.euskera);
    const auto& textos = l.dispositivo.Textos();
    // The Basque half is found by its text alone, so the words chosen here have to be unique among
    // the recorded texts up to that point.
    auto eus = std::find_if(textos.begin(), textos.end(),
                            [&](const auto& t) { return t.texto == QString::fromUtf8(p.euskera); });
    ASSERT_NE(eus, textos.end());
    // The Spanish half must be the next text recorded. The test depends on both halves being drawn
    // one after the other.
    const auto cas = std::next(eus);
    ASSERT_NE(cas, textos.end());
    EXPECT_EQ(cas->texto, QString::fromUtf8(p.castellano));
    EXPECT_TRUE(eus->fuente.italic());
    EXPECT_FALSE(cas->fuente.italic());
    EXPECT_NEAR(cas->base, eus->base, kTolerancia);
    EXPECT_DOUBLE_EQ(eus->fuente.pointSizeF(), p.puntos);
    // A label that starts at a fixed place needs no width check. Leaving here also keeps "/
    // Declaración sustitutiva", whose slash has no blank before it, away from the three-character
    // cut below.
    if (p.b == 0) {
      EXPECT_NEAR(eus->x, p.a, kTolerancia);
      continue;
    }
    // Centred on the label without the blanks round its slash.
    QFont recta = eus->fuente;
    // The width is measured in the upright font for both halves, although the Basque one is drawn
    // in italics; italic widths could move the expected centre.
    recta.setItalic(false);
    // mid(3) drops " / " from the Spanish half, and a bare slash takes its place. "ZIRRIBORRO" and
    // " / BORRADOR" become "ZIRRIBORRO/BORRADOR", whose middle must fall at 95, halfway between 0
    // and 190.
    const QString sinBlancos = eus->texto + u'/' + cas->texto.mid(3);
    EXPECT_NEAR(eus->x + l.dispositivo.Ancho(sinBlancos, recta) / 2, (p.a + p.b) / 2, kTolerancia);
    EXPECT_NEAR(l.dispositivo.Arriba(*eus), p.y, kTolerancia);
  }
}

// The postcode prints with its five digits, the province's two first, on
// the form of either language; a declarant without one leaves the cell
// empty.
TEST_F(ImpresoTest, ThePostcodePrintsWithItsFiveDigits) {
  // The postcode is held as a number, so 1005 has lost its leading zero and must get it back,
  // while 20018 already has five digits. Zero stands for no postcode and must not print as
  // "00000".
  const struct {
    int32_t numero;
    const char* impreso;
  } casos[] = {{1005, "01005"}, {1001, "01001"}, {9400, "09400"}, {20018, "20018"}, {0, ""}};
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << base << " " << c.numero);
      DatosImpreso d = DatosDePrueba();
      d.CPost = c.numero;
      Lienzo l;
      PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
      // Gathers whatever starts inside the cell, between 78 and 94 across and within 1 mm of 64
      // down. Joining with a bar makes a second text in the cell fail the comparison, and an empty
      // cell gives an empty string.
      QStringList enCelda;
      for (const Prueba::TextoGrabado& t : l.dispositivo.Textos())
        if (t.x > 78 && t.x < 94 && std::abs(l.dispositivo.Arriba(t) - 64) < 1) enCelda << t.texto;
      EXPECT_EQ(enCelda.join(u'|'), QString::fromLatin1(c.impreso));
    }
  }
}

TEST_F(ImpresoTest, FramesAndBandsHaveTheirPlacesAndPens) {
  Lienzo l;
  PintarDeclaracion(l.hoja, DatosDePrueba(), QStringLiteral("BORRADOR"),
                    QStringLiteral("ZIRRIBORRO"));
  // Two opposite corners in millimetres, the pen width as set on the pen, and whether the
  // rectangle is filled.
  struct Marco {
    double x1, y1, x2, y2;
    double grosor;
    bool gris;
  };
  const Marco marcos[] = {
      {0.1, 0.1, 190.5, 38, 5, false}, {0.1, 40, 190.5, 67, 5, false},
      {0.1, 69, 190.5, 79, 5, true},   {0.1, 69, 190.5, 159, 5, false},
      {75, 122, 80, 127, 3, false},    {0.1, 161, 190.5, 171, 5, true},
      {66, 214, 188, 222, 3, false},   {0.1, 226, 190.5, 270, 5, false},
  };
  for (const Marco& m : marcos) {
    SCOPED_TRACE(testing::Message() << m.x1 << "," << m.y1 << " " << m.x2 << "," << m.y2);
    const auto& trazos = l.dispositivo.Trazos();
    // Corners and filling are matched together, so a filled band is not taken for a plain frame.
    // The band and the frame that both start at 0.1, 69 are told apart by their lower edges, 79
    // and 159, as well as by the brush.
    auto t = std::find_if(trazos.begin(), trazos.end(), [&](const auto& r) {
      return !r.esLinea && std::abs(r.rect.left() - m.x1) < kTolerancia &&
             std::abs(r.rect.top() - m.y1) < kTolerancia &&
             std::abs(r.rect.right() - m.x2) < kTolerancia &&
             std::abs(r.rect.bottom() - m.y2) < kTolerancia &&
             (r.relleno.style() != Qt::NoBrush) == m.gris;
    });
    ASSERT_NE(t, trazos.end());
    EXPECT_NEAR(t->pluma.widthF(), m.grosor, 1e-6);
  }
  // The slanted wall between number and letter.
  const auto& trazos = l.dispositivo.Trazos();
  // A recorded line keeps its first end as left and its second as right, even when it runs
  // backwards. Here it goes from 95.24 to 95, so swapping its ends in the drawing code would fail
  // this check.
  EXPECT_TRUE(std::any_of(trazos.begin(), trazos.end(), [](const auto& r) {
    return r.esLinea && std::abs(r.rect.left() - 95.24) < kTolerancia &&
           std::abs(r.rect.right() - 95) < kTolerancia;
  }));
}

// Each condition blanks its own cell: no mark means no X, previous number 0 means nothing at 165,
// a month that closes no quarter means nothing at 125, and null totals mean no amounts.
TEST_F(ImpresoTest, OrdinaryReturnWithoutTotalsOrPeriodNameLeavesThoseCellsEmpty) {
  DatosImpreso d = DatosDePrueba();
  d.Complementaria.clear();
  d.DeclAnterior = 0;
  d.Periodo = 5;  // no quarter ends in May
  d.Totales = Kendrum::Valor::Null();
  Lienzo l;
  PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
  for (const auto& t : l.dispositivo.Textos()) {
    EXPECT_NE(t.texto, QStringLiteral("X"));
    EXPECT_FALSE(std::abs(t.x - 165) < kTolerancia) << t.texto.toStdString();
    EXPECT_FALSE(std::abs(t.x - 125) < kTolerancia) << t.texto.toStdString();
    // Amounts are aligned to the right, so their cells are checked by where a text ends. A printed
    // "0,00" would end at 104, 144 or 186 just as a real amount would.
    const double fin = t.x + l.dispositivo.Ancho(t);
    for (double x : {104.0, 144.0, 186.0})
      EXPECT_FALSE(std::abs(fin - x) < kTolerancia) << "no amount: " << t.texto.toStdString();
  }
}

TEST_F(ImpresoTest, ANineDigitRecordCountStaysInsideItsCell) {
  DatosImpreso d = DatosDePrueba();
  d.NoDeclarados = 999999999;
  Lienzo l;
  PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
  // The count is aligned to the right at 187 and grows to the left. With nine digits it starts
  // near 170, which is why the search looks there and not at 187.
  const Prueba::TextoGrabado* t = Buscar(l.dispositivo, QStringLiteral("999999999"), 170, 182);
  ASSERT_NE(t, nullptr);
  // The cell runs from its inner line at 168 to its right border at 188.
  EXPECT_NEAR(t->x + l.dispositivo.Ancho(*t), 187, kTolerancia);
  EXPECT_GT(t->x, 168);
}

TEST_F(ImpresoTest, SubstitutiveMarkGoesInTheUpperBox) {
  DatosImpreso d = DatosDePrueba();
  d.Complementaria.clear();
  d.Sustitutiva = QStringLiteral("S");
  Lienzo l;
  PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
  // The two marks share the same x and differ in height: 124 for a substitutive return, 132 for a
  // complementary one. Complementaria is cleared above so that the lower box does not get its own
  // X.
  const Prueba::TextoGrabado* x = Buscar(l.dispositivo, QStringLiteral("X"), 76.5, 124);
  ASSERT_NE(x, nullptr);
  EXPECT_NEAR(l.dispositivo.Arriba(*x), 124 - 0.35 * l.dispositivo.Alto(*x), kTolerancia);
}

TEST_F(ImpresoTest, CopiesDifferOnlyInTheirTitle) {
  Lienzo a;
  Lienzo b;
  PintarDeclaracion(a.hoja, DatosDePrueba(), QStringLiteral("BORRADOR"),
                    QStringLiteral("ZIRRIBORRO"));
  PintarDeclaracion(b.hoja, DatosDePrueba(), QStringLiteral("EJEMPLAR PARA LA ADMINISTRACION"),
                    QStringLiteral("ADMINISTRAZIOARENTZAKO ALEA"));
  const auto& ta = a.dispositivo.Textos();
  const auto& tb = b.dispositivo.Textos();
  // The loop below compares texts by index, which needs lists of equal length; a missing text
  // would also shift the rest and make the count of differences meaningless.
  ASSERT_EQ(ta.size(), tb.size());
  int distintos = 0;
  for (size_t i = 0; i < ta.size(); ++i)
    if (ta[i].texto != tb[i].texto) ++distintos;
  EXPECT_EQ(distintos, 2) << "the Basque and the Spanish title";
  EXPECT_EQ(a.dispositivo.Trazos().size(), b.dispositivo.Trazos().size());
}

TEST_F(ImpresoTest, DateInBothOrdersWhateverTheInterfaceLanguage) {
  struct Fecha {
    int32_t idioma;
    const char* tecleada;
    const char* euskera;
    const char* castellano;
  };
  // The typed date follows the order of the interface language, day first in Spanish and year
  // first in Basque, yet the form prints both orders. The Basque half also takes a suffix that
  // depends on the day: "n" for 11 and 31, "ean" for 21, "an" for 12.
  const Fecha fechas[] = {
      {kCastellano, "11/05/2013", "2013/05/11n", " / 11/05/2013"},
      {kCastellano, "21/05/2013", "2013/05/21ean", " / 21/05/2013"},
      {kEuskera, "2013/05/12", "2013/05/12an", " / 12/05/2013"},
      {kEuskera, "2013/05/31", "2013/05/31n", " / 31/05/2013"},
  };
  for (const Fecha& f : fechas) {
    SCOPED_TRACE(f.tecleada);
    IdiomaPrueba idioma(f.idioma);
    DatosImpreso d = DatosDePrueba();
    d.FechaPresentacion = QString::fromUtf8(f.tecleada);
    Lienzo l;
    PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
    const Prueba::TextoGrabado* t = Buscar(l.dispositivo, QString::fromUtf8(f.euskera), 80, 238);
    ASSERT_NE(t, nullptr);
    // The Spanish half is read from the element after the one found, so this holds while Buscar
    // points into the recorded list and the two halves are drawn in succession.
    EXPECT_EQ((t + 1)->texto, QString::fromUtf8(f.castellano));
    EXPECT_EQ(BaseIdioma, f.idioma) << "the interface language is the same afterwards";
  }
}

TEST_F(ImpresoTest, TemporaryLanguageComesBackAfterAFault) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // The temporary language is set inside the block and the exception leaves through it, so the
    // destructor has to do the restoring. Both directions are tried, as a fixed language put back
    // at the end would pass one of them by chance.
    EXPECT_THROW(
        {
          IdiomaTemporal otro(base == kCastellano ? kEuskera : kCastellano);
          throw std::runtime_error("printer gone");
        },
        std::runtime_error);
    EXPECT_EQ(BaseIdioma, base);
  }
}

TEST_F(ImpresoTest, AFaultEndsTheCopyAndLeavesSheetAndLanguageAsTheyWere) {
  DatosImpreso d = DatosDePrueba();
  Kendrum::Matriz totales = d.Totales.matriz();
  // Index 1 is the middle amount, so the first total can be printed before the conversion of this
  // one fails.
  totales(1) = QStringLiteral("no es un numero");
  d.Totales = Kendrum::Valor(std::move(totales));
  Lienzo l;
  // Size 12 is not among the sizes expected in kCasos. If the painting left its own font behind
  // after the fault, the size check below would notice it.
  l.hoja.Tamano(12);
  try {
    PintarDeclaracion(l.hoja, d, QStringLiteral("BORRADOR"), QStringLiteral("ZIRRIBORRO"));
    FAIL() << "a total that is no number is a fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloTipo);
  }
  EXPECT_EQ(BaseIdioma, kCastellano);
  EXPECT_DOUBLE_EQ(l.pintor.font().pointSizeF(), 12);
  EXPECT_FALSE(l.pintor.font().bold());
  // The copy's title stands at 273, well below the totals at 218, and is drawn after them. Finding
  // it would mean that the painting went on past the fault.
  for (const auto& t : l.dispositivo.Textos())
    EXPECT_NE(t.texto, QStringLiteral("ZIRRIBORRO")) << "nothing after the fault is printed";
}

TEST(SufijoDia, BasqueSuffixOfTheDay) {
  // The endings do not follow the last digit alone: 1 and 21 take "ean" but 11 and 31 take "n",
  // and 10 and 30 take "ean" while 20 takes "an". Numbers outside 1 to 31 give an empty suffix,
  // not a fault.
  const std::pair<int16_t, const char*> casos[] = {
      {1, "ean"},  {2, "an"},   {5, "ean"}, {9, "an"},   {10, "ean"}, {11, "n"},
      {12, "an"},  {15, "ean"}, {20, "an"}, {21, "ean"}, {25, "ean"}, {29, "an"},
      {30, "ean"}, {31, "n"},   {0, ""},    {32, ""},    {-1, ""},
  };
  for (const auto& [dia, sufijo] : casos)
    EXPECT_EQ(SufijoDia(dia), QString::fromUtf8(sufijo)) << dia;
}

}  // namespace
