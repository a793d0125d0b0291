/*
 * Checks the text file written by GrabarDetalles, down to its bytes. Lines reach it in two ways:
 * LineasEnFlujo reads them from the store for a return and a request, or Lineas packs them in
 * memory where the store does not matter. The tests then read the file back and compare the whole
 * of it or search for fragments. Failure cases check that a fault names the file and that an
 * earlier listing survives.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/impresion/LineasEnFlujo.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "tests/program/output/impresion/ListadoBasePrueba.h"

using namespace Prueba;

namespace {

// A file that cannot be opened reads as empty, just like one of zero length. A test that expects
// no contents must therefore check separately that the file exists.
QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

using GrabarDetallesTest = ListadoDeBase;

// Two issued invoices (the second without issue date) and one received
// invoice with deductible tax, read from the store in the file form.
TEST_F(GrabarDetallesTest, SmallReturnMatchesByteForByte) {
  const int csci = Declaracion(1, 2013, 6);
  InsertarDeclarado(csci, {.cdtl = "E",
                           .bimp = -123456,
                           .cuota = 21,
                           .imptf = 121,
                           .nombre = QStringLiteral("Iba\u00F1ez y asociados")});
  const int sinFecha = InsertarDeclarado(
      csci, {.cdtl = "E", .bimp = 100, .nif = "B12345678", .nombre = QStringLiteral("OTRO")});
  // A stored date of 0 means none: the date column of this line comes out blank, with its width
  // kept so that the amounts stay aligned.
  Ejecutar(QStringLiteral("UPDATE tOperadores SET FDE = 0 WHERE CSDO = ?"), {sinFecha});
  const int recibida = InsertarDeclarado(
      csci,
      {.cdtl = "R", .bimp = 5000, .cuota = 1050, .imptf = 6050, .nombre = QStringLiteral("PROV")});
  DatosPropios(csci, recibida, "R");
  // Two sections make two blocks in the file, in this order. The ranges count from 0 but are
  // printed from 1, so 0 to 1 of "2" reads "1 A 2 DE 2".
  const Kendrum::Valor peticion = Peticion({{"exp", 0, 1, "2"}, {"rec", 0, 0, "1"}});

  LineasEnFlujo lineas(csci, peticion, true);
  GrabarDetalles(Ruta(), cabecera_, peticion, lineas);

  // The file holds one byte per character, so accented letters are written as single-byte escapes:
  // \xD3 is the accented O and \xBA the ordinal sign. Padding is counted in those bytes.
  const QByteArray cabecera2 =
      // tax number 32, name (28 characters of it) 68, year 25, period 30, sequence 20
      "NIF: 12345678Z                  "
      "NOMBRE: EMPRESA DE PRUEBA CON UN NOM                                "
      "EJERCICIO: 2013          "
      "PERIODO: 2\xBATRIMESTRE          "
      "C. DECLARACI\xD3N: 1   ";
  const QByteArray titulos =
      "                    IDENTIFICACI\xD3N                    L    O      FECHA          "
      "BASE IMPONIBLE                CUOTA                    TOTAL FACTURA              "
      "CUOTA DEDUCIBLE\r\n"
      "---------------------------------------------------  ---  ---  ---------- "
      "--------------------------  --------------------------  --------------------------  "
      "--------------------------\r\n";
  const QByteArray separador = "\r\n" + QByteArray(183, '-') + "\r\n\r\n";
  // Amounts take a sign place, blank when positive, and 25 digits. The first section's base total
  // is -123456 + 100 = -123356. The name is stored in mixed case and listed in capitals. Its
  // literal is broken after \xD1 because the E that follows would be read as another hexadecimal
  // digit of the escape.
  const QByteArray esperado =
      "11-05-2013 09:08:07                                        "
      "DATOS DE LA DECLARACION MODELO 718\r\n" +
      cabecera2 + "PAGINA: 1\r\n" +
      "                                             RELACI\xD3N DE DECLARADOS  1 A 2 DE 2\r\n" +
      titulos +
      "0 12345678Z IBA\xD1"
      "EZ Y ASOCIADOS                        E    A   10-01-2015 "
      "-0000000000000000000123456   0000000000000000000000021   0000000000000000000000121"
      "   0000000000000000000000000\r\n"
      "0 B12345678 OTRO                                      E    A              "
      " 0000000000000000000000100   0000000000000000000000000   0000000000000000000000000"
      "   0000000000000000000000000\r\n"
      "                                                  Total registros: 2      "
      "-0000000000000000000123356   0000000000000000000000021   0000000000000000000000121"
      "   0000000000000000000000000\r\n" +
      separador +
      "11-05-2013 09:08:07                                        "
      "DATOS DE LA DECLARACION MODELO 718\r\n" +
      cabecera2 + "PAGINA: 2\r\n" +
      "                                             RELACI\xD3N DE DECLARADOS  1 A 1 DE 1\r\n" +
      titulos +
      "0 12345678Z PROV                                      R    A   10-01-2015 "
      " 0000000000000000000005000   0000000000000000000001050   0000000000000000000006050"
      "   0000000000000000000000900\r\n"
      "                                                  Total registros: 1      "
      " 0000000000000000000005000   0000000000000000000001050   0000000000000000000006050"
      "   0000000000000000000000900\r\n" +
      separador;
  const QByteArray escrito = Leer(Ruta());
  EXPECT_EQ(escrito, esperado);
  for (const QByteArray& linea : escrito.split('\n'))
    if (linea.startsWith("0 ")) {
      // A detail line is 184 characters: 51 + 3 + 3 + 10 for the text columns, four amounts of 26,
      // and 13 blanks between them. Splitting at the line feed leaves the carriage return, hence
      // the extra one.
      EXPECT_EQ(linea.size(), 184 + 1) << linea.constData();
    }
}

// A received invoice whose own data is missing has no deductible amount: it
// lists as zero, and the listing goes on.
TEST_F(GrabarDetallesTest, AReceivedInvoiceWithoutOwnDataListsAZeroDeductibleAmount) {
  const int csci = Declaracion(1, 2013, 6);
  // Own data are stored for the first invoice alone; the second has none. The section total must
  // then stay at 900, the first one's deductible amount.
  DatosPropios(csci, InsertarDeclarado(csci, {.cdtl = "R", .bimp = 5000}), "R");
  InsertarDeclarado(csci, {.cdtl = "R", .bimp = 7000});
  const Kendrum::Valor peticion = Peticion({{"rec", 0, 1, "2"}});
  LineasEnFlujo lineas(csci, peticion, true);
  GrabarDetalles(Ruta(), cabecera_, peticion, lineas);
  const QByteArray escrito = Leer(Ruta());
  EXPECT_TRUE(
      escrito.contains(" 0000000000000000000007000   0000000000000000000000000   "
                       "0000000000000000000000000   0000000000000000000000000\r\n"));
  EXPECT_TRUE(escrito.contains("Total registros: 2      "));
  EXPECT_TRUE(escrito.contains("   0000000000000000000000900\r\n\r\n"));
}

// The old file is written in its own block so that it is closed, and its contents are on disk,
// before GrabarDetalles replaces it.
TEST_F(GrabarDetallesTest, EmptyRequestWritesAnEmptyFileOverTheOldOne) {
  {
    QFile viejo(Ruta());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("old contents\r\n");
  }
  GrabarDetalles(Ruta(), cabecera_, Peticion({{"", 0, 0, ""}}), Lineas({}));
  EXPECT_TRUE(QFile::exists(Ruta()));
  EXPECT_EQ(Leer(Ruta()), QByteArray());
}

TEST_F(GrabarDetallesTest, SectionWithoutLinesWritesNothingAndPagesCountSections) {
  // Seventy lines in one section still make a single page heading, so "rec" gets page 2. The
  // request also asks for six "bie" lines that are not supplied; that section must neither print a
  // heading nor use up a page number.
  std::vector<LineaDetalle> lineas = LineasDeSeccion("exp", 70);
  const auto rec = LineasDeSeccion("rec", 1);
  lineas.insert(lineas.end(), rec.begin(), rec.end());
  GrabarDetalles(Ruta(), cabecera_,
                 Peticion({{"bie", 0, 5, "0"}, {"exp", 0, 69, "70"}, {"rec", 0, 0, "1"}}),
                 Lineas(lineas));
  const QList<QByteArray> escritas = Leer(Ruta()).split('\n');
  QList<QByteArray> paginas;
  for (const QByteArray& l : escritas)
    if (l.contains("PAGINA: ")) paginas.push_back(l.mid(l.indexOf("PAGINA: ")).trimmed());
  EXPECT_EQ(paginas, (QList<QByteArray>{"PAGINA: 1", "PAGINA: 2"}));
  EXPECT_FALSE(Leer(Ruta()).contains("RELACI\xD3N DE DECLARADOS  1 A 6 DE 0"));
}

TEST_F(GrabarDetallesTest, TotalsAndCountsAre64Bit) {
  std::vector<LineaDetalle> lineas = LineasDeSeccion("exp", 3);
  // Three times -4000000000 is -12000000000. Both the single amount and the sum lie outside the
  // 32-bit range, so a narrower type at either step would change the total.
  for (auto& l : lineas) l.bimp = -4'000'000'000;
  GrabarDetalles(Ruta(), cabecera_, Peticion({{"exp", 0, 2, "3"}}), Lineas(lineas));
  EXPECT_TRUE(Leer(Ruta()).contains("Total registros: 3      -0000000000000012000000000"));
}

TEST_F(GrabarDetallesTest, BasqueHeaderAndDates) {
  // The interface language must be set before the call, since the dates, the page label and the
  // headings are chosen while writing. In Basque the year comes first and the page number stands
  // before its label.
  IdiomaPrueba euskera(kEuskera);
  GrabarDetalles(Ruta(), cabecera_, Peticion({{"exp", 0, 0, "1"}}),
                 Lineas(LineasDeSeccion("exp", 1)));
  const QByteArray escrito = Leer(Ruta());
  EXPECT_TRUE(escrito.startsWith("2013-05-11 09:08:07"));
  EXPECT_TRUE(escrito.contains("1 ORR.\r\n"));
  EXPECT_TRUE(escrito.contains("AITORTUEN ZERRENDA   1TIK 1RA GUZTIRA 1\r\n"));
  EXPECT_TRUE(escrito.contains("2013-01-15"));
  EXPECT_TRUE(escrito.contains("Erregistroak guztira: 1      "));
}

TEST_F(GrabarDetallesTest, AFileThatCannotBeWrittenIsAFaultNamingIt) {
  // The parent folder is missing, so opening the file has to fail. The check after the catch makes
  // sure that the failed call did not create the file.
  const QString ruta = bases.Ruta(QStringLiteral("no/existe/Detalles.txt"));
  try {
    GrabarDetalles(ruta, cabecera_, Peticion({{"exp", 0, 0, "1"}}),
                   Lineas(LineasDeSeccion("exp", 1)));
    FAIL() << "the folder does not exist";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), kFalloGrabarFichero);
    EXPECT_TRUE(f.Descripcion().contains(ruta)) << f.Descripcion().toStdString();
  }
  EXPECT_FALSE(QFile::exists(ruta));
}

TEST_F(GrabarDetallesTest, AFaultHalfWayLeavesTheOldFileWhole) {
  {
    QFile viejo(Ruta());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("old contents\r\n");
  }
  std::vector<LineaDetalle> lineas = LineasDeSeccion("exp", 3);
  Kendrum::Valor valor = Lineas(lineas);
  // Row 5 of column 2 is the base amount of the third line. Two good lines come before it, so the
  // fault arises with the listing under way, and the old file must remain until the new one is
  // complete.
  valor.matriz()(5, 2) = QStringLiteral("no es un importe");
  EXPECT_THROW(GrabarDetalles(Ruta(), cabecera_, Peticion({{"exp", 0, 2, "3"}}), valor),
               Kendrum::Fallo);
  EXPECT_EQ(Leer(Ruta()), QByteArray("old contents\r\n"));
}

}  // namespace
