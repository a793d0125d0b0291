/*
 * Paints the detail listing on a recording device and checks its page breaks, headings, columns,
 * totals and returned page count. Pintar turns the requested sections and the lines into the
 * values PintarListadoDetalles takes; Empiezan then finds recorded texts by how they start, and
 * Altura gives the y they were placed at. A section is asked for by its key, its first and last
 * line counted from 0, and its total as text. A test that wants another header or language must
 * set it before calling Pintar.
 */
#include <QLocale>

#include <algorithm>

#include <gtest/gtest.h>

#include "program/output/impresion/ListadoDetalles.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/program/output/impresion/PinturaGrabada.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"

using namespace Prueba;

namespace {

constexpr double kTolerancia = 0.02;  // mm

class ListadoTest : public ::testing::Test {
 protected:
  int64_t Pintar(const std::vector<SeccionPedida>& peticion,
                 const std::vector<LineaDetalle>& lineas) {
    return PintarListadoDetalles(lienzo_.hoja, cabecera_, Peticion(peticion), Lineas(lineas));
  }

  // The recorded texts starting with `inicio`, in drawing order.
  std::vector<TextoGrabado> Empiezan(const QString& inicio) const {
    std::vector<TextoGrabado> encontrados;
    for (const auto& t : lienzo_.dispositivo.Textos())
      if (t.texto.startsWith(inicio)) encontrados.push_back(t);
    return encontrados;
  }

  // y of a text placed by its left or right end (a little above the middle
  // of its line).
  double Altura(const TextoGrabado& t) const {
    // Undoes the rise of 0.35 of the text's height: a top at 38.6 with a height of 4 gives back
    // 40. Centred texts have their top at y, so they must be compared through Arriba instead.
    return lienzo_.dispositivo.Arriba(t) + 0.35 * lienzo_.dispositivo.Alto(t);
  }

  // Members are built in this order, so the locale and the language are in force before the header
  // and the sheet are made.
  Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
  IdiomaPrueba idioma_{kCastellano};
  CabeceraListado cabecera_ = CabeceraDePrueba();
  Lienzo lienzo_;
};

TEST_F(ListadoTest, SixtyLinesFitOnePageWithTheTotalsAt265) {
  EXPECT_EQ(Pintar({{"exp", 0, 59, "60"}}, LineasDeSeccion("exp", 60)), 1);
  EXPECT_EQ(lienzo_.dispositivo.Paginas(), 1);
  const auto total = Empiezan(QStringLiteral("Total registros: "));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].texto, QStringLiteral("Total registros: 60"));
  EXPECT_TRUE(total[0].fuente.bold());
  EXPECT_NEAR(total[0].x, 60, kTolerancia);
  EXPECT_NEAR(Altura(total[0]), 265, kTolerancia);
  EXPECT_EQ(Empiezan(QStringLiteral("PAGINA: ")).size(), 1u);
  const auto lineas = Empiezan(QStringLiteral("0 12345678Z CLIENTE"));
  ASSERT_EQ(lineas.size(), 60u);
  // Lines are 4 mm apart: the sixtieth stands at 25 + 59 x 4 = 261 and the totals take the next
  // step, 265.
  EXPECT_NEAR(Altura(lineas.front()), 25, kTolerancia);
  EXPECT_NEAR(Altura(lineas.back()), 261, kTolerancia);
}

TEST_F(ListadoTest, TheSixtyFirstLineAndTheTotalsGoToASecondFramedPage) {
  EXPECT_EQ(Pintar({{"exp", 0, 60, "61"}}, LineasDeSeccion("exp", 61)), 2);
  EXPECT_EQ(lienzo_.dispositivo.Paginas(), 2);
  const auto lineas = Empiezan(QStringLiteral("0 12345678Z CLIENTE"));
  ASSERT_EQ(lineas.size(), 61u);
  EXPECT_EQ(lineas[59].pagina, 1);
  EXPECT_EQ(lineas[60].pagina, 2);
  EXPECT_NEAR(Altura(lineas[60]), 25, kTolerancia);
  const auto total = Empiezan(QStringLiteral("Total registros: "));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].pagina, 2);
  // The totals follow the last line, one step of 4 mm below 25, and are not fixed at the foot of
  // the page.
  EXPECT_NEAR(Altura(total[0]), 29, kTolerancia);
  const auto paginas = Empiezan(QStringLiteral("PAGINA: "));
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_EQ(paginas[0].texto, QStringLiteral("PAGINA: 1"));
  EXPECT_EQ(paginas[0].pagina, 1);
  EXPECT_EQ(paginas[1].texto, QStringLiteral("PAGINA: 2"));
  EXPECT_EQ(paginas[1].pagina, 2);
}

TEST_F(ListadoTest, TwoBooksPrintOnSeparatePagesNumberedOnThroughBoth) {
  std::vector<LineaDetalle> lineas = LineasDeSeccion("exp", 61);
  const auto rec = LineasDeSeccion("rec", 2);
  lineas.insert(lineas.end(), rec.begin(), rec.end());
  // The 61 lines of the first book take two pages and the second book starts a third, although
  // page two has room left.
  EXPECT_EQ(Pintar({{"exp", 0, 60, "61"}, {"rec", 0, 1, "2"}}, lineas), 3);
  const auto paginas = Empiezan(QStringLiteral("PAGINA: "));
  ASSERT_EQ(paginas.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(paginas[i].texto, QStringLiteral("PAGINA: %1").arg(i + 1));
    EXPECT_EQ(paginas[i].pagina, i + 1);
  }
  const auto secciones = Empiezan(QStringLiteral("RELACI\u00D3N DE DECLARADOS"));
  // One heading for each page, not for each book, which is why the second book's is at index 2.
  // The first already names the whole range, 1 A 61, on a page that holds 60 lines.
  ASSERT_EQ(secciones.size(), 3u);
  EXPECT_EQ(secciones[0].texto, QStringLiteral("RELACI\u00D3N DE DECLARADOS  1 A 61 DE 61"));
  EXPECT_EQ(secciones[2].texto, QStringLiteral("RELACI\u00D3N DE DECLARADOS  1 A 2 DE 2"));
}

TEST_F(ListadoTest, PageFramePinsHeaderItemsAndColumnHeadings) {
  // These two values add SUSTITUTIVA - 2 to the title expected below.
  cabecera_.Sustitutiva = QStringLiteral("S");
  cabecera_.DeclAnterior = 2;
  Pintar({{"exp", 0, 0, "1"}}, LineasDeSeccion("exp", 1));
  struct Caso {
    const char* texto;
    double x;  // left end; for centred texts the band's centre
    double y;
    bool centrado;
  };
  const Caso casos[] = {
      {"11-05-2013 09:08:07", 10, 6, false},
      {"DATOS DE LA DECLARACION MODELO 718 SUSTITUTIVA - 2", 96, 5, true},
      {"NIF: 12345678Z", 10, 10, false},
      {"NOMBRE: EMPRESA DE PRUEBA CON UN NOM", 32, 10, false},
      {"EJERCICIO: 2013", 100, 10, false},
      {"PERIODO: 2\u00BATRIMESTRE", 125, 10, false},
      {"C. DECLARACI\u00D3N: 1", 155, 10, false},
      {"PAGINA: 1", 180, 10, false},
      {"RELACI\u00D3N DE DECLARADOS  1 A 1 DE 1", 105, 15, true},
      {"IDENTIFICACI\u00D3N", 34.5, 20, true},
      {"L", 59, 20, false},
      {"O", 64, 20, false},
      {"FECHA", 75, 20, false},
      {"BASE IMPONIBLE", 102.5, 20, true},
      {"CUOTA", 127.5, 20, true},
      {"TOTAL FACTURA", 152.5, 20, true},
      {"CUOTA DEDUCIBLE", 179.5, 20, true},
  };
  const HojaGrabada& d = lienzo_.dispositivo;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const auto t = Empiezan(QString::fromUtf8(c.texto));
    ASSERT_FALSE(t.empty());
    // A start can match several texts: CUOTA also begins CUOTA DEDUCIBLE. The first one drawn is
    // taken, so this relies on the headings being drawn from left to right and before the data.
    const TextoGrabado& primero = t.front();
    EXPECT_EQ(primero.texto, QString::fromUtf8(c.texto));
    if (c.centrado) {
      EXPECT_NEAR(primero.x + d.Ancho(primero) / 2, c.x, kTolerancia);
      EXPECT_NEAR(d.Arriba(primero), c.y, kTolerancia);
    } else {
      EXPECT_NEAR(primero.x, c.x, kTolerancia);
      EXPECT_NEAR(Altura(primero), c.y, kTolerancia);
    }
    EXPECT_DOUBLE_EQ(primero.fuente.pointSizeF(), 7);
  }
}

TEST_F(ListadoTest, AmountsAndDatesOfALine) {
  // Amounts are whole hundredths, so -123456 prints as -1.234,56. The date comes as year, month
  // and day without separators, and "0" stands for no date.
  Pintar({{"rec", 0, 1, "2"}},
         {{"rec", "  1 B12345678 DATED  ", "R", "B", "20130215", -123456, 2100, 0, 99},
          {"rec", "0 12345678Z UNDATED", "R", "B", "0", 10, 0, 0, 0}});
  const HojaGrabada& d = lienzo_.dispositivo;
  const auto ident = Empiezan(QStringLiteral("1 B12345678"));
  ASSERT_EQ(ident.size(), 1u);
  EXPECT_EQ(ident[0].texto, QStringLiteral("1 B12345678 DATED")) << "blanks round it removed";
  EXPECT_NEAR(ident[0].x, 12, kTolerancia);
  const auto fecha = Empiezan(QStringLiteral("15-02-2013"));
  ASSERT_EQ(fecha.size(), 1u) << "the undated line prints no date";
  EXPECT_NEAR(fecha[0].x, 74, kTolerancia);
  const auto base = Empiezan(QStringLiteral("-1.234,56"));
  ASSERT_EQ(base.size(), 1u);
  EXPECT_NEAR(base[0].x + d.Ancho(base[0]), 115, kTolerancia);
  // The total of this column is also 21,00, since the other line adds 0, so more than one match is
  // right and the line's own comes first.
  const auto cuota = Empiezan(QStringLiteral("21,00"));
  ASSERT_FALSE(cuota.empty());
  EXPECT_NEAR(cuota[0].x + d.Ancho(cuota[0]), 139, kTolerancia);
  const auto deducible = Empiezan(QStringLiteral("0,99"));
  ASSERT_FALSE(deducible.empty());
  EXPECT_NEAR(deducible[0].x + d.Ancho(deducible[0]), 192, kTolerancia);
  // The sum of both lines: -123456 + 10 = -123446 hundredths.
  const auto total = Empiezan(QStringLiteral("-1.234,46"));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_TRUE(total[0].fuente.bold());
}

TEST_F(ListadoTest, TotalsAndCountsAre64Bit) {
  std::vector<LineaDetalle> lineas = LineasDeSeccion("int", 3);
  // Each amount still fits in a signed 32-bit integer, but the three add up to 6,000,000,000,
  // beyond even the unsigned 32-bit limit of 4,294,967,295.
  for (auto& l : lineas) l.imptf = 2'000'000'000;  // 20 million each, in hundredths
  Pintar({{"int", 0, 2, "3"}}, lineas);
  EXPECT_EQ(Empiezan(QStringLiteral("60.000.000,00")).size(), 1u);
}

TEST_F(ListadoTest, ARangeWithoutLinesPrintsItsFrameAndAnEmptyCount) {
  // The lines belong to another book, so none falls in the range asked for.
  Pintar({{"bie", 4, 9, "3"}}, LineasDeSeccion("exp", 3));
  EXPECT_EQ(Empiezan(QStringLiteral("PAGINA: 1")).size(), 1u);
  const auto total = Empiezan(QStringLiteral("Total registros: "));
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].texto, QStringLiteral("Total registros: "));
  // The four amount columns print their totals even with nothing to add, while the count is left
  // blank.
  EXPECT_EQ(Empiezan(QStringLiteral("0,00")).size(), 4u);
  EXPECT_TRUE(Empiezan(QStringLiteral("0 12345678Z")).empty());
}

TEST_F(ListadoTest, AnEmptyRequestPrintsNothing) {
  EXPECT_EQ(Pintar({{"", 0, 0, ""}}, {}), 0);
  EXPECT_TRUE(lienzo_.dispositivo.Textos().empty());
}

TEST_F(ListadoTest, BasqueUsesItsPageTextAndSectionWords) {
  // Takes over from the fixture's Spanish and ends before it, as a local is destroyed before the
  // members.
  IdiomaPrueba euskera(kEuskera);
  Pintar({{"exp", 0, 121, "150"}}, LineasDeSeccion("exp", 122));
  EXPECT_EQ(Empiezan(QStringLiteral("3 ORR.")).size(), 1u);
  EXPECT_EQ(Empiezan(QStringLiteral("AITORTUEN ZERRENDA   1TIK 122RA GUZTIRA 150")).size(), 3u);
  EXPECT_EQ(Empiezan(QStringLiteral("2013-05-11 09:08:07")).size(), 3u);
  EXPECT_EQ(Empiezan(QStringLiteral("2013-01-15")).size(), 122u);
  const auto& textos = lienzo_.dispositivo.Textos();
  EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                          [](const TextoGrabado& t) {
                            // Compared whole and by its place, 64, where the Spanish heading has
                            // its O; a search by start would also find every longer text beginning
                            // with E.
                            return t.texto == u"E" && std::abs(t.x - 64) < kTolerancia;
                          }),
            3)
      << "the operation-key heading of each page";
}

}  // namespace
