/*
 * Prints 100,000 lines of one section to a PDF and checks the number of pages that the external
 * program pdfinfo counts in it. The time taken is shown and recorded as a test property, but no
 * limit is set on it. The PDF goes to the captures folder if there is one, otherwise to a
 * temporary folder that is deleted at the end.
 */
#include <QElapsedTimer>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

#include <gtest/gtest.h>

#include "program/output/impresion/ListadoDetalles.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Regional.h"

namespace {

int PaginasSegunPdfinfo(const QString& ruta) {
  QProcess proceso;
  proceso.start(QStringLiteral("pdfinfo"), {ruta});
  proceso.waitForFinished(60000);
  for (const QString& linea : QString::fromUtf8(proceso.readAllStandardOutput()).split(u'\n'))
    if (linea.startsWith(QStringLiteral("Pages:"))) return linea.mid(6).trimmed().toInt();
  // Also the result when pdfinfo cannot be started, so the page check fails instead of passing
  // unseen.
  return -1;
}

// A large business's return: 100,000 records of one book, 60 to a page.
TEST(ListadoDetallesGrande, HundredThousandRecordsPrintToPdf) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  IdiomaPrueba idioma(kCastellano);
  constexpr int kRegistros = 100000;
  const Kendrum::Valor lineas = Prueba::Lineas(Prueba::LineasDeSeccion("exp", kRegistros));
  const Kendrum::Valor peticion = Prueba::Peticion({{"exp", 0, kRegistros - 1, "100000"}});
  QTemporaryDir dir;
  const QString carpeta = Prueba::CarpetaCapturas();
  const QString ruta =
      (carpeta.isEmpty() ? dir.path() : carpeta) + QStringLiteral("/listado-100000.pdf");
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(ruta);
  impresora.setPageLayout(Prueba::PaginaImpresion());

  QElapsedTimer reloj;
  reloj.start();
  ImprimirListadoDetalles(impresora, Prueba::CabeceraDePrueba(), peticion, lineas);
  const qint64 ms = reloj.elapsed();

  const int paginas = PaginasSegunPdfinfo(ruta);
  std::cout << "100,000-record listing: " << paginas << " pages in " << ms << " ms\n";
  ::testing::Test::RecordProperty("milisegundos", static_cast<int>(ms));
  // Adding 59 rounds the division up: 100,059 / 60 gives 1,667 pages, the last with 40 lines.
  EXPECT_EQ(paginas, (kRegistros + 59) / 60);
}

}  // namespace
