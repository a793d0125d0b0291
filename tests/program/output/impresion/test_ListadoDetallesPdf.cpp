/*
 * Prints a listing of two sections to a PDF through a QPrinter and reads its pages back as text,
 * to check the page numbers, the repeated frame and the totals. PdfDeListado makes the same three
 * pages for both tests; the language in force when it is called decides the wording, so each
 * caller sets it first.
 */
#include <QLocale>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "program/output/impresion/ListadoDetalles.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Regional.h"

using namespace Prueba;

namespace {

// Two books, the first over two pages.
void PdfDeListado(const QString& ruta) {
  // One line more than the 60 a page holds, so the first section runs on to a second page.
  std::vector<LineaDetalle> lineas = LineasDeSeccion("exp", 61);
  lineas.push_back({"rec", "0 B12345678 PROVEEDOR", "R", "B", "0", -123456, -25926, -149382, 900});
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  impresora.setPageLayout(PaginaImpresion());
  ImprimirListadoDetalles(impresora, CabeceraDePrueba(),
                          Peticion({{"exp", 0, 60, "61"}, {"rec", 0, 0, "1"}}), Lineas(lineas));
}

class ListadoPdfTest : public ::testing::Test {
 protected:
  Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
  QTemporaryDir dir_;
};

TEST_F(ListadoPdfTest, PagesNumberedOnWithTheirFrameAndSpanishTotals) {
  IdiomaPrueba idioma(kCastellano);
  const QString ruta = dir_.filePath(QStringLiteral("listado.pdf"));
  PdfDeListado(ruta);
  const QStringList paginas = PaginasPdf(ruta);
  ASSERT_EQ(paginas.size(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(paginas[i].contains(QStringLiteral("PAGINA: %1").arg(i + 1)));
    EXPECT_TRUE(paginas[i].contains(QStringLiteral("DATOS DE LA DECLARACION MODELO 718")));
    EXPECT_TRUE(paginas[i].contains(QStringLiteral("BASE IMPONIBLE")));
  }
  // The totals of a section stand on its last page: page two for the first, page three for the
  // second, whose only line gives -1.493,82.
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("Total registros: 61")));
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("73,81")));  // 61 x 1.21
  EXPECT_TRUE(paginas[2].contains(QStringLiteral("-1.493,82")));
  EXPECT_TRUE(paginas[2].contains(QStringLiteral("Total registros: 1")));
}

// Leaves the listing of both interface languages for review when asked.
TEST_F(ListadoPdfTest, ListingForReviewInBothLanguages) {
  const QString carpeta = CarpetaCapturas();
  if (carpeta.isEmpty()) GTEST_SKIP() << "M718_CAPTURAS not set";
  for (const auto& [base, nombre] : {std::pair{kCastellano, "es"}, std::pair{kEuskera, "eu"}}) {
    // Made anew in each turn, so one language is given up before the next is set.
    IdiomaPrueba idioma(base);
    const QString ruta = carpeta + QStringLiteral("/listado-%1.pdf").arg(QLatin1String(nombre));
    PdfDeListado(ruta);
    EXPECT_EQ(PaginasPdf(ruta).size(), 3);
  }
}

}  // namespace
