/*
 * Builds the two kinds of 500-character record, declarant and declared, and compares them with
 * lines composed by the test helpers. Small functions supply valid base data; each case copies it,
 * changes a few fields and overwrites the same few positions in the expected line. Some records
 * are also read back with the library's own record parser, which checks the positions against a
 * second source. The rest covers values too wide for their field, a row with too few cells, and
 * the adding up of a file's totals.
 */
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/validation/FormatoRegistro.h"
#include "program/output/soporte/RegistrosEnvio.h"
#include "tests/support/LineasPrueba.h"

using Kendrum::Importacion::DesglosarRegistroDeclarado;
using Kendrum::Importacion::DesglosarRegistroDeclarante;
using Prueba::Linea;
namespace Elemento = Kendrum::Importacion::Elemento;

namespace {

// Monthly data for March: period 3 gives 03 both at position 115 and as the period code at 136.
// Tests change single fields of the copy they get.
DatosEnvio Envio(int32_t ejercicio = 2014) {
  return {.Ejercicio = ejercicio,
          .Periodo = 3,
          .Periodicidad = 1,
          .ModoPresentacion = 0,
          .NIF = QStringLiteral("12345678Z"),
          .nombre = QStringLiteral("DECLARANTE DE PRUEBA"),
          .NombrePd = QStringLiteral("PERSONA DE CONTACTO"),
          .TelefonoPd = QStringLiteral("944000000")};
}

// The totals equal the amounts of one row from Fila, and 101 is the first part of sequence 1.
DatosFichero Fichero() {
  return {.secuencia = 101, .registros = 1, .totales = {100000, 21000, 121000}};
}

// The fault message of building a record, empty when there is none.
template <class F>
QString Fallo(F&& generar) {
  // Only the program's own fault type is caught; anything else fails the test. When nothing is
  // raised the result is empty, so the contains checks of the callers fail as they should. The
  // type is written with its namespace because this function has the same name.
  try {
    generar();
  } catch (const Kendrum::Fallo& f) {
    return f.Descripcion();
  }
  return {};
}

TEST(RegistrosEnvio, DeclarantRecordByteForByte) {
  const Linea esperada = Prueba::Declarante("2014").En(115, "03").En(117, "0101").En(136, "03");
  const QString registro = GenerarRegistroDeclarante(Envio(), Fichero());
  EXPECT_EQ(registro, esperada.Texto());
  EXPECT_EQ(registro.size(), 500);
}

// Each expected line starts from a fresh copy of base, so a case lists only the positions in which
// it differs.
TEST(RegistrosEnvio, DeclarantRecordCases) {
  struct Caso {
    const char* nombre;
    DatosEnvio envio;
    DatosFichero fichero;
    Linea esperada;
  };
  const Linea base = Prueba::Declarante("2014").En(115, "03").En(117, "0101").En(136, "03");
  DatosEnvio trimestral = Envio();
  trimestral.Periodo = 12;
  trimestral.Periodicidad = 2;
  // No quarter ends in month 5, so the code at 136 is left blank while 115 still carries 05.
  DatosEnvio trimestreRaro = trimestral;
  trimestreRaro.Periodo = 5;
  DatosEnvio complementaria = Envio(2012);
  complementaria.Periodo = 6;
  DatosFichero deAnterior = Fichero();
  deAnterior.Complementaria = QStringLiteral("C");
  // The earlier return's number takes year and period from the submission: 718, 2012, 06 and 0001.
  deAnterior.DeclAnterior = 1;
  DatosFichero sustitutiva = Fichero();
  sustitutiva.Sustitutiva = QStringLiteral("S");
  sustitutiva.DeclAnterior = 12;
  DatosFichero signos = Fichero();
  // One sign character and 17 digits each: N for the negative, a blank for zero and above. The
  // third value is the largest that fits.
  signos.totales = {-123456, 0, 99999999999999999};
  // Only the sequence is given. The count and the totals keep their defaults and must come out as
  // zeros, not blanks.
  DatosFichero vacio = {.secuencia = 101};
  DatosEnvio sinTelefono = Envio();
  sinTelefono.TelefonoPd = QString();
  DatosEnvio telefonoConBlancos = Envio();
  // A telephone with blanks inside is not read in part: the whole field becomes zeros, as with no
  // telephone at all.
  telefonoConBlancos.TelefonoPd = QStringLiteral("944 00 00");
  DatosEnvio conRepresentante = Envio();
  conRepresentante.NIFRepLegal = QStringLiteral("00000001R");
  DatosEnvio dvd = Envio();
  dvd.ModoPresentacion = 1;
  DatosEnvio largo = Envio();
  // Text longer than its field is cut without a fault, here from 45 to 40 characters. Numbers are
  // treated otherwise, as the next test shows.
  largo.nombre = QString(45, u'X');
  const Caso casos[] = {
      {"fourth quarter", trimestral, Fichero(), Linea(base).En(115, "12").En(136, "4T")},
      {"quarter without code", trimestreRaro, Fichero(), Linea(base).En(115, "05").En(136, "  ")},
      {"complementary of sequence 1", complementaria, deAnterior,
       Linea(base)
           .En(5, "2012")
           .En(111, "2012")
           .En(115, "06")
           .En(121, "C")
           .En(123, "7182012060001")
           .En(136, "06")},
      {"substitutive", Envio(), sustitutiva, Linea(base).En(122, "S").En(123, "7182014030012")},
      {"signs", Envio(), signos,
       Linea(base)
           .En(147, "N00000000000123456")
           .En(165, " 00000000000000000")
           .En(183, " 99999999999999999")},
      {"no records", Envio(), vacio,
       Linea(base)
           .En(138, "000000000")
           .En(147, " 00000000000000000")
           .En(165, " 00000000000000000")
           .En(183, " 00000000000000000")},
      {"no telephone", sinTelefono, Fichero(), Linea(base).En(59, "000000000")},
      {"telephone with blanks", telefonoConBlancos, Fichero(), Linea(base).En(59, "000000000")},
      {"legal representative", conRepresentante, Fichero(), Linea(base).En(391, "00000001R")},
      {"DVD", dvd, Fichero(), Linea(base).En(58, "D")},
      {"long name", largo, Fichero(), Linea(base).En(18, QString(40, u'X'))},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(GenerarRegistroDeclarante(c.envio, c.fichero), c.esperada.Texto()) << c.nombre;
}

// Each value is one digit too long: ten for a telephone of nine, five for sequences of four, and
// 18 for a total that has 17 after its sign. Cutting would give a wrong but plausible number, so
// these are faults.
TEST(RegistrosEnvio, DeclarantValueWiderThanItsFieldNamesTheField) {
  DatosEnvio diezCifras = Envio();
  diezCifras.TelefonoPd = QStringLiteral("9440000001");
  EXPECT_TRUE(
      Fallo([&] { GenerarRegistroDeclarante(diezCifras, Fichero()); }).contains(u"TELEFONO"));
  DatosFichero secuencia = Fichero();
  secuencia.secuencia = 10001;
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarante(Envio(), secuencia); }).contains(u"DECLNUM"));
  DatosFichero anterior = Fichero();
  anterior.DeclAnterior = 10000;
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarante(Envio(), anterior); }).contains(u"DECLIDA"));
  DatosFichero total = Fichero();
  total.totales.cuota = -100000000000000000;
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarante(Envio(), total); }).contains(u"TOTALCUO"));
}

TEST(RegistrosEnvio, DeclarantRecordReadsBackThroughTheRecordFormat) {
  DatosFichero f = Fichero();
  f.Complementaria = QStringLiteral("C");
  f.DeclAnterior = 7;
  // The parser splits the record by its own table of fields, so an error shared by the writer and
  // the expected lines would show here.
  const auto campos = DesglosarRegistroDeclarante(GenerarRegistroDeclarante(Envio(), f));
  EXPECT_EQ(campos(12, 0).Texto(), QStringLiteral("0101"));  // DECLNUM
  EXPECT_EQ(campos(13, 0).Texto(), QStringLiteral("C"));     // DECLCOM
  EXPECT_EQ(campos(15, 0).Texto(), QStringLiteral("7182014030007"));
  EXPECT_EQ(campos(17, 0).Texto(), QStringLiteral("000000001"));
}

// A row of the file rows with the common part of Prueba::Comun.
std::vector<QString> Fila(const char* libro) {
  // 59 cells, from 0 to 58, all empty until set. In these tests 2 to 18 are common to all books,
  // 19 to 29 and 49 to 53 serve issued invoices, 30 to 33 and 54 to 58 received ones, 34 to 39
  // investment goods, and 40 to 48 intra-community operations.
  std::vector<QString> f(59);
  f[2] = QStringLiteral("00000001R");
  f[4] = QStringLiteral("DECLARADO DE PRUEBA");
  f[6] = QStringLiteral("1");
  f[8] = QString::fromUtf8(libro);
  f[9] = QStringLiteral("A");
  f[10] = QStringLiteral("20140115");
  f[11] = QStringLiteral("20140115");
  f[12] = QStringLiteral("2100");
  f[13] = QStringLiteral("100000");
  f[14] = QStringLiteral("21000");
  f[15] = QStringLiteral("121000");
  f[16] = QStringLiteral("0");
  f[17] = QStringLiteral("F-0001");
  f[18] = QStringLiteral("R-1");
  return f;
}

std::vector<QString> Emitida(const char* libro = "E") {
  std::vector<QString> f = Fila(libro);
  f[19] = QStringLiteral("1");
  f[20] = QStringLiteral("1");
  f[23] = QStringLiteral("0");
  f[24] = QStringLiteral("0");
  // Zeros, not empty cells, in the fields that the year cases below replace with dates and
  // amounts.
  for (int k : {25, 27, 28, 29, 49, 50}) f[k] = QStringLiteral("0");
  return f;
}

std::vector<QString> Recibida(const char* libro = "R") {
  std::vector<QString> f = Fila(libro);
  f[30] = QStringLiteral("1");
  f[31] = QStringLiteral("1");
  f[33] = QStringLiteral("21000");
  f[54] = QStringLiteral("0");
  f[55] = QStringLiteral("0");
  return f;
}

// The book letter and the year together decide which fields after the common part are written. The
// cases take the years 2011, 2013 and 2014 for issued invoices and 2013 and 2014 for received
// ones.
TEST(RegistrosEnvio, DeclaredRecordsOfEachBookAndYearGate) {
  std::vector<QString> e2013 = Emitida();
  e2013[25] = QStringLiteral("1");
  e2013[26] = QStringLiteral("1234567AB1234C0001XY");
  e2013[27] = QStringLiteral("5000");
  e2013[28] = QStringLiteral("2012");
  // The sign of this amount is lost: -700 is written as fifteen digits ending in 700. The payment
  // at index 50 does keep its sign, as a leading N.
  e2013[29] = QStringLiteral("-700");
  std::vector<QString> e2014 = Emitida("F");
  e2014[49] = QStringLiteral("20140301");
  e2014[50] = QStringLiteral("-1234");
  e2014[51] = QStringLiteral("C");
  e2014[52] = QStringLiteral("ES0000");
  // The mark S is written as two characters, =S, at the very end of the record.
  e2014[53] = QStringLiteral("S");
  std::vector<QString> r2014 = Recibida();
  r2014[54] = QStringLiteral("20140401");
  r2014[55] = QStringLiteral("-1234");
  r2014[56] = QStringLiteral("T");
  r2014[57] = QStringLiteral("ES1111");
  r2014[58] = QStringLiteral("S");
  std::vector<QString> r2013 = Recibida("S");
  r2013[30] = QStringLiteral("123456789012345678");  // a count of 18 digits, exactly
  std::vector<QString> rPositiva = Recibida();
  // Without a sign to write, the first of the 13 characters is a zero: 0000000001234 against
  // N000000001234.
  rPositiva[55] = QStringLiteral("1234");
  std::vector<QString> bien = Fila("I");
  bien[34] = QStringLiteral("100");
  bien[35] = QStringLiteral("1000");
  bien[36] = QStringLiteral("ENTREGA");
  bien[37] = QStringLiteral("-50");
  bien[38] = QStringLiteral("20140101");
  bien[39] = QStringLiteral("BIEN-1");
  std::vector<QString> intra = Fila("U");
  // With no tax number the nine positions from 18 are blanks, not zeros, and the operator is
  // identified by country and foreign number instead.
  intra[2] = QString();
  intra[5] = QStringLiteral("FR");
  intra[6] = QStringLiteral("2");
  intra[7] = QStringLiteral("FRAB123456789");
  intra[40] = QStringLiteral("A");
  intra[41] = QStringLiteral("D");
  intra[42] = QStringLiteral("FR");
  intra[43] = QStringLiteral("3");
  intra[44] = QStringLiteral("MERCANCIAS");
  intra[45] = QStringLiteral("RUE DE PARIS 1");
  intra[46] = QStringLiteral("PARIS");
  intra[47] = QStringLiteral("75001");
  intra[48] = QStringLiteral("OFICINA");
  // X is none of the books with fields of their own, so only the common part is written. Amounts
  // there put N before 13 digits.
  std::vector<QString> negativa = Fila("X");
  negativa[13] = QStringLiteral("-100000");
  negativa[16] = QStringLiteral("-5");

  struct Caso {
    const char* nombre;
    int32_t ejercicio;
    std::vector<QString> fila;
    Linea esperada;
  };
  // The lower-case case shows that the book letter is compared exactly: its row has all the cells
  // of an issued invoice, yet only the common part comes out.
  const Caso casos[] = {
      {"issued 2011", 2011, Emitida(),
       Prueba::Comun("E", "2011")
           .En(101, "20140115")
           .En(109, "20140115")
           .En(236, "00000001")
           .En(244, "01")
           .En(366, "00000")
           .En(371, " 0000000000000")},
      {"issued 2013", 2013, e2013,
       Prueba::Emitida("2013")
           .En(101, "20140115")
           .En(109, "20140115")
           .En(385, "1")
           .En(386, "1234567AB1234C0001XY")
           .En(411, "000000000005000")
           .En(426, "2012")
           .En(430, "000000000000700")},
      {"issued 2014 with cash mark", 2014, e2014,
       Prueba::Emitida("2014", "F")
           .En(445, "20140301")
           .En(453, "N000000001234")
           .En(466, "C")
           .En(467, "ES0000")
           .En(499, "=S")},
      {"received 2014 with cash mark", 2014, r2014,
       Prueba::Recibida("2014")
           .En(350, "20140401")
           .En(358, "N000000001234")
           .En(371, "T")
           .En(372, "ES1111")
           .En(404, "=S")},
      {"received 2014 positive payment", 2014, rPositiva,
       Prueba::Recibida("2014").En(358, "0000000001234")},
      {"received 2013 with 18-digit count", 2013, r2013,
       Prueba::Recibida("2013", "S")
           .En(101, "20140115")
           .En(109, "20140115")
           .En(236, "123456789012345678")},
      {"investment goods", 2014, bien, Prueba::Bien("2014").En(293, "N0000000000050")},
      {"intra-community", 2014, intra,
       Prueba::Intracomunitaria("2014").En(18, "         ").En(236, "AD").En(350, "OFICINA")},
      {"other book, negative amounts", 2014, negativa,
       Prueba::Comun("X", "2014").En(122, "N0000000100000").En(164, "N0000000000005")},
      {"lower-case book", 2014, Emitida("e"), Prueba::Comun("e", "2014")},
  };
  for (const Caso& c : casos) {
    DatosEnvio envio = Envio(c.ejercicio);
    const QString registro = GenerarRegistroDeclarado(envio, c.fila);
    // The length is checked apart, since a record of another size would shift every later line of
    // a file.
    EXPECT_EQ(registro.size(), 500) << c.nombre;
    EXPECT_EQ(registro, c.esperada.Texto()) << c.nombre;
  }
}

TEST(RegistrosEnvio, DeclaredRecordReadsBackThroughTheRecordFormat) {
  std::vector<QString> f = Recibida();
  // Written as =S in the record, the mark must come back from the parser as the plain S of the
  // row.
  f[58] = QStringLiteral("S");
  const auto campos = DesglosarRegistroDeclarado(GenerarRegistroDeclarado(Envio(), f), false);
  EXPECT_EQ(campos(Elemento::NIF, 0).Texto(), QStringLiteral("00000001R"));
  EXPECT_EQ(campos(Elemento::FDE, 0).Texto(), QStringLiteral("20140115"));
  EXPECT_EQ(campos(Elemento::IDFACTURA, 0).Texto(), QStringLiteral("F-0001"));
  EXPECT_EQ(campos(Elemento::PFR_MAR, 0).Texto(), QStringLiteral("S"));
}

// Again one digit over: 100 in a field of two, 14 digits where the amount has 13, and 13 digits
// where the N leaves room for 12.
TEST(RegistrosEnvio, DeclaredValueWiderThanItsFieldNamesTheField) {
  std::vector<QString> noreg = Emitida();
  noreg[20] = QStringLiteral("100");
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarado(Envio(), noreg); }).contains(u"PFE_NOREG"));
  std::vector<QString> importe = Fila("X");
  importe[14] = QStringLiteral("10000000000000");
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarado(Envio(), importe); }).contains(u"CUOTA"));
  std::vector<QString> cobro = Emitida();
  cobro[50] = QStringLiteral("-1000000000000");
  EXPECT_TRUE(Fallo([&] { GenerarRegistroDeclarado(Envio(), cobro); }).contains(u"PFE_IC"));
}

// One cell short: index 58 does not exist. The row is refused with a subscript fault even though
// no book is set in it.
TEST(RegistrosEnvio, AShortRowIsASubscriptFault) {
  try {
    GenerarRegistroDeclarado(Envio(), std::vector<QString>(58));
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloSubindice);
  }
}

// Each call adds to what the object already holds, which starts at zero. The base is 100000 - 50
// and the empty cell counts as 0, leaving 21000. The total adds the rows' own total cells, 121000
// twice, and is not worked out from base and tax.
TEST(RegistrosEnvio, SumarTotales) {
  TotalesFichero t;
  SumarTotales(t, Fila("E"));
  std::vector<QString> otra = Fila("R");
  otra[13] = QStringLiteral("-50");
  otra[14] = QString();
  SumarTotales(t, otra);
  EXPECT_EQ(t.base, 99950);
  EXPECT_EQ(t.cuota, 21000);
  EXPECT_EQ(t.total, 242000);
}

}  // namespace
