/*
 * Prints the form with sample data into PDFs and reads their pages back as text, to check titles,
 * fixed texts, totals and page counts. Two routes are tried: PdfDeEjemplares paints three copies
 * through a Hoja over a QPdfWriter, and ImprimirDeclaracion sends one copy to a QPrinter. The
 * failing cases give the printer a name or a path it cannot use and expect a Kendrum::Fallo with
 * its own number. The fixture holds the locale and the temporary folder, while the tests that
 * depend on the interface language set it themselves.
 */
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "tests/program/output/impresion/ImpresoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Regional.h"

namespace {

struct Ejemplar {
  const char* castellano;
  const char* euskera;
};

// The copies are painted in this order, so page i of the PDF is checked against entry i.
const Ejemplar kEjemplares[] = {
    {"BORRADOR", "ZIRRIBORRO"},
    {"EJEMPLAR PARA EL INTERESADO", "AITORTZAILEARENTZAKO ALEA"},
    {"EJEMPLAR PARA LA ADMINISTRACION", "ADMINISTRAZIOARENTZAKO ALEA"},
};

// The three copies of the form, one page each, into one PDF.
void PdfDeEjemplares(const QString& ruta, const DatosImpreso& datos) {
  QPdfWriter pdf(ruta);
  Prueba::PrepararPdf(pdf);
  // Declared after the writer so that it is destroyed first: the painter ends, and the PDF is
  // finished, before the caller opens the file.
  QPainter pintor(&pdf);
  Hoja hoja(pintor, pdf);
  bool primera = true;
  for (const Ejemplar& e : kEjemplares) {
    // Painting starts on a page that is already open, so a new one is asked for only between
    // copies; asking before the first would put a blank page in front.
    if (!primera) hoja.NuevaPagina();
    primera = false;
    PintarDeclaracion(hoja, datos, QString::fromUtf8(e.castellano), QString::fromUtf8(e.euskera));
  }
}

class ImpresoPdfTest : public ::testing::Test {
 protected:
  Prueba::Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
  QTemporaryDir dir_;
};

TEST_F(ImpresoPdfTest, EachCopyIsOnePageWithItsTitleFixedTextsAndSpanishTotals) {
  IdiomaPrueba idioma(kCastellano);
  const QString ruta = dir_.filePath(QStringLiteral("ejemplares.pdf"));
  PdfDeEjemplares(ruta, Prueba::DatosDePrueba());
  const QStringList paginas = Prueba::PaginasPdf(ruta);
  // An assertion, because the loop below reads pages 0 to 2 and must not run on a shorter list.
  ASSERT_EQ(paginas.size(), 3);
  for (int i = 0; i < 3; ++i) {
    const QString& p = paginas[i];
    SCOPED_TRACE(kEjemplares[i].castellano);
    EXPECT_TRUE(p.contains(QString::fromUtf8(kEjemplares[i].euskera) + QStringLiteral(" / ") +
                           QString::fromUtf8(kEjemplares[i].castellano)));
    for (int j = 0; j < 3; ++j)
      if (j != i) {
        EXPECT_FALSE(p.contains(QString::fromUtf8(kEjemplares[j].euskera)));
      }
    for (const char* fijo :
         {"IMPUESTO SOBRE EL VALOR A\u00D1ADIDO", "BALIO ERANTSIAREN GAINEKO ZERGA",
          "DECLARACION COMPLEMENTARIA O SUSTITUTIVA", "Resumen de datos incluidos en la declaraci",
          "Sello y firma", "Apellidos y nombre / Raz\u00F3n social", "718",
          "Departamento de Hacienda y Finanzas", "2\u00BATRIMESTRE", "2013/05/11n / 11/05/2013"})
      EXPECT_TRUE(p.contains(QString::fromUtf8(fijo))) << fijo;
    EXPECT_TRUE(p.contains(QStringLiteral("1.234.567,89")));
    EXPECT_TRUE(p.contains(QStringLiteral("-0,50")));
    // Araba's postcode with its leading zero.
    EXPECT_TRUE(p.contains(QStringLiteral("01001"))) << p.toStdString();
  }
}

TEST_F(ImpresoPdfTest, OneCopyIsOnePrintJobOfOnePage) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  const QString ruta = dir_.filePath(QStringLiteral("copia.pdf"));
  impresora.setOutputFileName(ruta);
  impresora.setPageLayout(Prueba::PaginaImpresion());
  // The Spanish title is passed first but printed second, after the Basque one and the slash.
  ImprimirDeclaracion(impresora, Prueba::DatosDePrueba(), QStringLiteral("BORRADOR"),
                      QStringLiteral("ZIRRIBORRO"));
  const QStringList paginas = Prueba::PaginasPdf(ruta);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("ZIRRIBORRO / BORRADOR")));
}

TEST_F(ImpresoPdfTest, APrinterThatCannotStartIsAFaultSayingHowToPrintToPdf) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setPrinterName(QStringLiteral("ImpresoraQueNoExiste"));
  // With neither a known printer nor a file name, the job has nowhere to go.
  impresora.setOutputFileName({});
  IdiomaPrueba idioma(kCastellano);
  try {
    ImprimirDeclaracion(impresora, Prueba::DatosDePrueba(), QStringLiteral("BORRADOR"),
                        QStringLiteral("ZIRRIBORRO"));
    // Reached only if the call returns; FAIL then records the failure and leaves the test, without
    // passing through the catch.
    FAIL() << "no print job can start";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), kFalloImpresion);
    EXPECT_EQ(f.Descripcion(), MensajeFalloImpresion(impresora, CaminoPdf::DialogoImpresion));
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("PDF"))) << f.Descripcion().toStdString();
  }
}

TEST_F(ImpresoPdfTest, APdfThatCannotBeWrittenIsAFaultNamingIt) {
  QPrinter impresora(QPrinter::HighResolution);
  impresora.setOutputFormat(QPrinter::PdfFormat);
  // The temporary folder exists but no/existe inside it was never made, so the file cannot be
  // created.
  const QString ruta = dir_.filePath(QStringLiteral("no/existe/copia.pdf"));
  impresora.setOutputFileName(ruta);
  IdiomaPrueba idioma(kCastellano);
  try {
    ImprimirDeclaracion(impresora, Prueba::DatosDePrueba(), QStringLiteral("BORRADOR"),
                        QStringLiteral("ZIRRIBORRO"));
    FAIL() << "the folder does not exist";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), kFalloGrabarFichero);
    EXPECT_TRUE(f.Descripcion().contains(ruta)) << f.Descripcion().toStdString();
  }
}

// Leaves the form of both interface languages for review when asked.
TEST_F(ImpresoPdfTest, CopiesForReviewInBothLanguages) {
  const QString carpeta = Prueba::CarpetaCapturas();
  if (carpeta.isEmpty()) GTEST_SKIP() << "M718_CAPTURAS not set";
  {
    // The inner block ends the Spanish setting before the Basque one is made, so the two do not
    // overlap.
    IdiomaPrueba idioma(kCastellano);
    PdfDeEjemplares(carpeta + QStringLiteral("/impreso-es.pdf"), Prueba::DatosDePrueba());
  }
  IdiomaPrueba idioma(kEuskera);
  DatosImpreso d = Prueba::DatosDePrueba();
  d.FechaPresentacion = QStringLiteral("2013/05/11");
  PdfDeEjemplares(carpeta + QStringLiteral("/impreso-eu.pdf"), d);
  EXPECT_EQ(Prueba::PaginasPdf(carpeta + QStringLiteral("/impreso-eu.pdf")).size(), 3);
}

}  // namespace
