/*
 * Checks the faults that ValidarDeclarado reports for one declared line, as an ordered list of
 * code and text. Most tests are tables: a case takes a correct line, overwrites a few positions,
 * and names the faults expected for a given return year, period and mode. Comprobar builds the
 * line, Validar splits and checks it, and Fallos turns the resulting array into a list that can be
 * compared. The last tests look at what the checks write into the split and at the fault raised
 * when a database is missing.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/ValidarDeclarado.h"
#include "tests/library/validation/ImprimirValor.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;
using Prueba::Linea;

namespace {

using Lista = std::vector<std::pair<int, QString>>;
using Cambios = std::vector<std::pair<int, QString>>;  // (position, text)

// Turns the array, with codes in row 0 and texts in row 1, into pairs. The order is kept, so a
// case also fixes the sequence in which faults are reported.
Lista Fallos(const Matriz& errores) {
  Lista lista;
  // Without faults the array still has one column, so the empty first cell is tested and not the
  // size.
  if (errores(0, 0).EsVacio()) return lista;
  for (int k = 0; k <= errores.UBound(2); ++k)
    lista.emplace_back(errores(0, k).Entero32(), errores(1, k).Texto());
  return lista;
}

// The tables fill these fields by position, so a new field belongs at the end and their order must
// not change. A case that sets modo also has to give ejercicio and periodo.
struct Caso {
  const char* que;
  Linea base;
  Cambios cambios;
  Lista fallos;
  int32_t ejercicio = 2014;  // of the target return
  int16_t periodo = 1;
  int16_t modo = kModoValidar;
  bool estatal = false;
};

class ValidarDeclaradoTest : public ::testing::Test {
 protected:
  // Splits the line and checks it against the expected length of 500. The checks need both the
  // split and the raw line, and estatal matters to the split alone.
  Lista Validar(const QString& linea, int32_t ejercicio, int16_t periodo, int16_t modo,
                bool estatal = false) {
    // Not const, because in import mode the checks may write into the split.
    Matriz campos = DesglosarRegistroDeclarado(linea, estatal);
    return Fallos(ValidarDeclarado(campos, 500, bases_.lec(), ejercicio, periodo, linea, modo));
  }

  // Uses EXPECT, so one wrong case does not hide the ones after it; que names the case in the
  // output.
  void Comprobar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
      // A copy, so that the base line can serve many cases.
      Linea linea = c.base;
      // Positions count from 1, as in the record layout. The changes are applied in order, a later
      // one overwrites an earlier one where they overlap, and a text shorter than its field leaves
      // the rest of the field as it was.
      for (const auto& [posicion, texto] : c.cambios) linea.En(posicion, texto);
      EXPECT_EQ(Validar(linea, c.ejercicio, c.periodo, c.modo, c.estatal), c.fallos) << c.que;
    }
  }

  Prueba::BasesPrueba bases_;
};

// As wide as an amount with its sign: one character for the sign and 12 digits.
const char* const k13Blancos = "             ";

// Each base line must pass unchanged, or the cases built on it in the other tests would show
// faults of the base. The older lines are checked against a return of their own year.
TEST_F(ValidarDeclaradoTest, CorrectRecordsOfEveryBook) {
  Comprobar({
      {"E 2014", Prueba::Emitida("2014"), {}, {}},
      {"F 2014", Prueba::Emitida("2014", "F"), {}, {}},
      {"E 2013", Prueba::Emitida("2013"), {}, {}, 2013},
      {"E 2011", Prueba::Emitida("2011"), {}, {}, 2011},
      {"R 2014", Prueba::Recibida("2014"), {}, {}},
      {"S 2013", Prueba::Recibida("2013", "S"), {}, {}, 2013},
      {"I 2014", Prueba::Bien("2014"), {}, {}},
      {"J 2010", Prueba::Bien("2010", "J"), {}, {}, 2010},
      {"U 2014", Prueba::Intracomunitaria("2014"), {}, {}},
      {"import mode", Prueba::Emitida("2014"), {}, {}, 2014, 1, kModoImportar},
  });
}

TEST_F(ValidarDeclaradoTest, WrongLengthEndsTheChecks) {
  // The tax number is wrong on purpose: if the checks went on after the length fault, its code 23
  // would appear next to 67.
  const QString linea = Prueba::Emitida().En(18, "BAD NIF  ");
  for (const QString& l : {linea.left(499), linea + u' ', QString()})
    EXPECT_EQ(Validar(l, 2014, 1, kModoValidar), (Lista{{67, ""}})) << l.size();
}

// Covers the fields shared by all the books, up to the cost base at position 164.
TEST_F(ValidarDeclaradoTest, CommonFields) {
  const Linea e = Prueba::Emitida();
  // Investment goods serve where a change to the year, book, key or amounts should give no fault
  // beyond the one under test.
  const Linea i = Prueba::Bien();
  // Rates have two implied decimals: 10000 is 100.00 and passes, 12000 is over the limit and is
  // reported as 120. A minus in a sign position is reported as an ampersand, and only N marks a
  // negative amount. One wrong value can give two faults, as key A does with 29 twice. The HR
  // number fails for period 6 of 2013 and passes for period 7, so the period of the return
  // decides, not only its year.
  Comprobar({
      {"blank year", i, {{5, "    "}}, {}},
      {"year with a letter", i, {{5, "20A4"}}, {{43, "20A4"}}},
      {"year in exponent form", i, {{5, "2e34"}}, {{43, "2e34"}}},
      {"year is not the target's", i, {{5, "2012"}}, {}},
      {"invalid tax number", e, {{18, "00000001A"}}, {{23, "00000001A"}}},
      {"representative without tax number",
       e,
       {{18, "         "}, {27, "87654321X"}},
       {{24, "87654321X"}}},
      {"invalid representative without tax number",
       e,
       {{18, "         "}, {27, "87654321A"}},
       {{24, "87654321A"}, {12, "87654321A"}}},
      {"invalid representative", e, {{27, "87654321A"}}, {{12, "87654321A"}}},
      {"known country", e, {{76, "FR"}}, {}},
      {"unknown country", e, {{76, "QQ"}}, {{52, "QQ"}}},
      {"lower-case country", e, {{76, "fr"}}, {{52, "fr"}}},
      {"key 7", e, {{78, "7"}}, {{29, "7"}}},
      {"key A", e, {{78, "A"}}, {{29, "A"}, {29, "A"}}},
      {"blank key", e, {{78, " "}}, {{29, ""}}},
      {"foreign number", e, {{76, "FR"}, {78, "2"}, {79, "FRAB123456789"}}, {}},
      {"foreign number of a wrong form", e, {{78, "2"}, {79, "FR123"}}, {{29, "FR123"}}},
      {"no foreign check for key 1", e, {{79, "FR123"}}, {}},
      {"joined after the period",
       e,
       {{78, "2"}, {79, "HR12345678901"}},
       {{109, "HR12345678901"}},
       2013,
       6},
      {"joined on the first day", e, {{78, "2"}, {79, "HR12345678901"}}, {}, 2013, 7},
      {"prefix without a member-state row",
       e,
       {{78, "2"}, {79, "GR123456789"}},
       {{109, "GR123456789"}}},
      {"Spanish number as foreign", e, {{78, "2"}, {79, "ES12345678Z"}}, {{109, "ES12345678Z"}}},
      {"book key", e, {{99, "e"}}, {{64, "e"}}},
      {"blank book key", i, {{99, " "}}, {}},
      {"key Y", i, {{100, "Y"}}, {{65, "Y"}}},
      {"key R in 2011", Prueba::Bien("2011"), {{100, "R"}}, {{65, "R"}}, 2011},
      {"key R in 2012", Prueba::Bien("2012"), {{100, "R"}}, {}, 2012},
      {"key 1 in 2013", Prueba::Bien("2013"), {{100, "1"}}, {{65, "1"}}, 2013},
      {"key 1 in 2014", i, {{100, "1"}}, {}},
      {"key 9", i, {{100, "9"}}, {{65, "9"}}},
      {"operation date digits", i, {{109, "2014011A"}}, {{57, "2014011A"}}},
      {"operation date", i, {{109, "20141301"}}, {{58, "20141301"}}},
      {"rate 10000", i, {{117, "10000"}}, {}},
      {"rate 12000", i, {{117, "12000"}}, {{66, "120"}}},
      {"rate with a blank", i, {{117, "1 000"}}, {{59, "1 000"}}},
      {"negative base", i, {{122, "N"}}, {}},
      {"base sign X", i, {{122, "X000000001000A"}}, {{90, "X"}}},
      {"base digits", i, {{122, " 00000000010A0"}}, {{60, "00000000010A0"}}},
      {"tax sign minus", i, {{136, "-"}}, {{91, "&"}}},
      {"invoice total digits", i, {{150, " 000000000 000"}}, {{62, "000000000 000"}}},
      {"cost base sign", i, {{164, "0"}}, {{93, "0"}}},
  });
}

// Both rules depend on several fields at once: a missing issue date on the book and the cash
// amount, an unidentified party on name, number, key and base.
TEST_F(ValidarDeclaradoTest, IssueDateAndIdentification) {
  const Linea e = Prueba::Emitida();
  // A record of issued invoices of 2013 with an amount received in cash and no
  // other invoice data.
  const Linea metalico = Prueba::Emitida("2013")
                             .En(100, " ")
                             .En(101, "0000000000000000")
                             .En(117, "00000")
                             .En(122, " 0000000000000 0000000000000 0000000000000 0000000000000")
                             .En(178, QString(58, u' '))
                             .En(411, "000000000001000")
                             .En(426, "2013");
  // A zero issue date gives 73, twice when the book is blank too, and is accepted for the 2013
  // record that carries only a cash amount. A party without name and number gives 53. With a name
  // it depends on the base: 0000000010000 is 100.00 and gives the fault, 9999 is 99.99 and passes.
  // Key A, the investment goods book and a foreign number each lift the rule.
  Comprobar({
      {"issue date with a letter", e, {{101, "2014A115"}}, {{55, "2014A115"}}},
      {"issue date", e, {{101, "20140230"}}, {{56, "20140230"}}},
      {"no issue date, 2011",
       Prueba::Emitida("2011"),
       {{101, "00000000"}},
       {{73, "00000000"}},
       2011},
      {"no issue date, 2013",
       Prueba::Emitida("2013"),
       {{101, "00000000"}},
       {{73, "00000000"}},
       2013},
      {"no issue date with cash amount, 2013", metalico, {}, {}, 2013},
      {"no issue date, received",
       Prueba::Recibida("2013"),
       {{101, "00000000"}},
       {{73, "00000000"}},
       2013},
      {"no issue date, no book",
       Prueba::Bien(),
       {{99, " "}, {101, "00000000"}},
       {{73, "00000000"}, {73, "00000000"}}},
      {"no issue date, no book, 2011",
       Prueba::Bien("2011"),
       {{99, " "}, {101, "00000000"}},
       {{73, "00000000"}, {73, "00000000"}},
       2011},
      {"unidentified party",
       e,
       {{18, "         "}, {36, QString(40, u' ')}, {76, "ES"}, {78, "3"}, {100, " "}},
       {{53, ""}}},
      {"unidentified party with a name and a base of 100.00",
       e,
       {{18, "         "}, {76, "ES"}, {78, "3"}, {100, " "}, {122, " 0000000010000"}},
       {{53, ""}}},
      {"named party with a small base",
       e,
       {{18, "         "}, {76, "ES"}, {78, "3"}, {100, " "}, {122, " 0000000009999"}},
       {}},
      {"unidentified party with key A",
       e,
       {{18, "         "}, {36, QString(40, u' ')}, {78, "3"}},
       {}},
      {"unidentified party of investment goods",
       Prueba::Bien(),
       {{18, "         "}, {36, QString(40, u' ')}, {100, " "}},
       {}},
      {"foreign party with a number",
       e,
       {{18, "         "}, {76, "FR"}, {79, "FR123"}, {100, " "}, {122, " 0000000010000"}},
       {}},
  });
}

TEST_F(ValidarDeclaradoTest, InvestmentGoodsAndIntraCommunity) {
  // The two books share positions from 236 on but not their meaning: there i holds the pro-rata
  // and u the type.
  const Linea i = Prueba::Bien();
  const Linea u = Prueba::Intracomunitaria();
  // The pro-rata passes up to 100; 101 gives 33 and a letter gives 34. A start of use of zeros
  // counts as not given, while blanks give 40 and a thirteenth month 42. Intra-community key 1
  // does not stop the checks, so a wrong type after it is reported as well. As a member state
  // Greece is EL here, and GR is refused.
  Comprobar({
      {"pro-rata 101", i, {{236, "101"}}, {{33, "101"}}},
      {"pro-rata 100", i, {{236, "100"}}, {}},
      {"pro-rata with a letter", i, {{236, "1A0"}}, {{34, "1A0"}}},
      {"negative regularisation", i, {{239, "N"}}, {}},
      {"regularisation sign", i, {{239, "X"}}, {{96, "X"}}},
      {"regularisation digits", i, {{239, " 00000000A1000"}}, {{39, "00000000A1000"}}},
      {"regularisation made sign", i, {{293, "-"}}, {{97, "&"}}},
      {"regularisation made digits", i, {{293, "  000000000000"}}, {{35, " 000000000000"}}},
      {"start of use all zeros", i, {{307, "00000000"}}, {}},
      {"start of use month 13", i, {{307, "20141301"}}, {{42, "20141301"}}},
      {"start of use blank", i, {{307, "        "}}, {{40, "        "}}},
      {"blank goods", i, {{315, "      "}}, {{38, ""}}},
      {"intra-community key 1", u, {{78, "1"}}, {{54, "1"}}},
      {"intra-community key 1, type C", u, {{78, "1"}, {236, "C"}}, {{54, "1"}, {25, "C"}}},
      {"blank type", u, {{236, " "}}, {{25, ""}}},
      {"party key R", u, {{237, "R"}}, {}},
      {"blank party key", u, {{237, " "}}, {{26, ""}}},
      {"lower-case party key", u, {{237, "d"}}, {{26, "d"}}},
      {"member state ES", u, {{238, "ES"}}, {{44, "ES"}}},
      {"member state GR", u, {{238, "GR"}}, {{44, "GR"}}},
      {"member state EL", u, {{238, "EL"}}, {}},
      {"term", u, {{240, "03A"}}, {{45, "03A"}}},
      {"blank description", u, {{243, "          "}}, {{46, ""}}},
  });
}

TEST_F(ValidarDeclaradoTest, InvoiceBooks) {
  // Both lines have a count at position 236, of 8 digits in the issued book and of 18 in the
  // received one.
  const Linea e = Prueba::Emitida();
  const Linea r = Prueba::Recibida();
  // 2147483648 is one more than a signed 32-bit integer holds, and 18 nines still fit in 64 bits.
  // Surcharge rate 10001 is 100.01, just over the limit. Texts are reported at full field width,
  // so REF comes back with 22 blanks. A cash amount and its year need each other: the amount alone
  // gives 106, the year alone 103. For a 2014 return the year 2013 is accepted, while 2011 and
  // 2015 give 104. A 2011 return skips the checks of the situation and the property transfers.
  Comprobar({
      {"invoice count", e, {{236, "0000000A"}}, {{47, "0000000A"}}},
      {"register count", r, {{254, "A1"}}, {{48, "A1"}}},
      {"received count above 32 bits, kept in 64", r, {{236, "000000002147483648"}}, {}},
      {"received count of 18 nines", r, {{236, "999999999999999999"}}, {}},
      {"surcharge rate 10000", e, {{366, "10000"}}, {}},
      {"surcharge rate 10001", e, {{366, "10001"}}, {{87, "100.01"}}},
      {"surcharge rate digits", e, {{366, "1000A"}}, {{50, "1000A"}}},
      {"surcharge sign 0", e, {{371, "0"}}, {{94, "0"}}},
      {"surcharge sign minus", e, {{371, "-"}}, {{94, "&"}}},
      {"negative surcharge", e, {{371, "N"}}, {}},
      {"surcharge digits", e, {{371, " 00000000000 0"}}, {{51, "00000000000 0"}}},
      {"deductible sign 0", r, {{336, "0"}}, {{95, "0"}}},
      {"deductible digits", r, {{336, " A"}}, {{49, "A000000021000"}}},
      {"situation 0 with a cadastral reference",
       e,
       {{386, "REF"}},
       {{107, "REF" + QString(22, u' ')}}},
      {"situation 2", e, {{385, "2"}}, {{108, "2"}}},
      {"blank situation with a reference",
       e,
       {{385, " "}, {386, "REF"}},
       {{99, " "}, {108, " "}, {107, "REF" + QString(22, u' ')}}},
      {"situation not checked before 2012", Prueba::Emitida("2012"), {{385, "X"}}, {}, 2011},
      {"cash amount without its year", e, {{411, "000000000001000"}}, {{106, "0000"}}},
      {"cash amount with invoice data",
       e,
       {{411, "000000000001000"}, {426, "2013"}},
       {{105, "000000000001000"}}},
      {"cash year without an amount", e, {{426, "2013"}}, {{103, "2013"}}},
      {"cash year 2011",
       e,
       {{411, "000000000001000"}, {426, "2011"}},
       {{105, "000000000001000"}, {104, "2011"}}},
      {"cash year after the return",
       e,
       {{411, "000000000001000"}, {426, "2015"}},
       {{105, "000000000001000"}, {104, "2015"}}},
      {"cash amount digits", e, {{411, "00000000000100A"}}, {{100, "00000000000100A"}}},
      {"cash year digits", e, {{426, "20A3"}}, {{101, "20A3"}}},
      {"property transfers digits", e, {{430, "A"}}, {{102, "A00000000000000"}}},
      {"property transfers not checked before 2012",
       Prueba::Emitida("2012"),
       {{430, "A"}},
       {},
       2011},
      {"no check of the ranges", e, {{246, "~~"}, {326, "~~"}}, {}},
  });
}

// The group is a date, an amount, a means of payment and an account. Keys such as Z demand it, key
// A forbids it, and the mode decides what a blank group means.
TEST_F(ValidarDeclaradoTest, CashCriterion) {
  // Issued and received invoices of 2014 with a full collection or payment group.
  const Linea e = Prueba::Emitida()
                      .En(100, "Z")
                      .En(445, "20140315")
                      .En(453, "0000000001000")
                      .En(466, "T")
                      .En(467, "ES0012345678");
  // The payment group has the same layout as the collection group, 95 positions earlier: 350
  // against 445.
  const Linea r = Prueba::Recibida()
                      .En(100, "Z")
                      .En(350, "20140315")
                      .En(358, "0000000001000")
                      .En(371, "T")
                      .En(372, "ES0012345678");
  // Empties the group and sets key A. Twelve blanks are enough for the account, because the base
  // fills only the first 12 of its 32 characters.
  const Cambios sinCobro = {
      {100, "A"}, {445, "00000000"}, {453, "0000000000000"}, {466, " "}, {467, "            "}};
  // A blank group gives three faults in validation and in an import with the state layout, and
  // none in an ordinary import. N000000001000 is minus 10.00 and is reported as -10. Under key A
  // each filled element gives 129 in the issued book or 128 in the received one, with further
  // faults possible for the same element. Means T needs an account and means F does not. The group
  // is checked only when line and return are both of 2014: with either one of 2013, even XXXXXXXX
  // as a date passes.
  Comprobar({
      {"issued with key Z", e, {}, {}},
      {"received with key Z", r, {}, {}},
      {"blank group, validation",
       Prueba::Emitida(),
       {{100, "Z"}, {445, "        "}, {453, k13Blancos}},
       {{126, "        "}, {124, "            "}, {114, " "}}},
      {"blank group, import",
       Prueba::Emitida(),
       {{100, "Z"}, {445, "        "}, {453, k13Blancos}},
       {},
       2014,
       1,
       kModoImportar},
      {"blank group, state layout import",
       Prueba::Emitida(),
       {{100, "Z"}, {445, "        "}, {453, k13Blancos}},
       {{126, "        "}, {124, "            "}, {114, " "}},
       2014,
       1,
       kModoImportar,
       true},
      {"blank payment group, import",
       Prueba::Recibida(),
       {{100, "1"}, {350, "        "}, {358, k13Blancos}},
       {},
       2014,
       1,
       kModoImportar},
      {"no collection date, key 5", e, {{100, "5"}, {445, "00000000"}}, {{113, "00000000"}}},
      {"collection date without a cash key",
       e,
       {{100, "A"}, {453, "0000000000000"}, {466, " "}, {467, "            "}},
       {{129, "20140315"}}},
      {"collection date digits", e, {{445, "2014031A"}}, {{126, "2014031A"}}},
      {"no amount collected, key Z", e, {{453, "0000000000000"}}, {{112, "0"}}},
      {"negative amount collected, key A",
       e,
       {{100, "A"}, {445, "00000000"}, {453, "N000000001000"}, {466, " "}, {467, "            "}},
       {{129, "-10"}}},
      {"blank sign, key A",
       e,
       {{100, "A"}, {445, "00000000"}, {453, " 000000001000"}, {466, " "}, {467, "            "}},
       {}},
      {"amount sign X", e, {{453, "X"}}, {{120, "X"}}},
      {"amount digits", e, {{453, "00000000010A0"}}, {{124, "0000000010A0"}}},
      {"means X, key Z", e, {{466, "X"}}, {{121, "X"}}},
      {"means X, key A",
       e,
       {{100, "A"}, {445, "00000000"}, {453, "0000000000000"}, {467, "            "}, {466, "X"}},
       {{129, "X"}, {121, "X"}}},
      {"no means, key Z", e, {{466, " "}, {467, "            "}}, {{114, " "}}},
      {"no account for a transfer", e, {{467, "            "}}, {{110, QString(32, u' ')}}},
      {"no account for means F", e, {{466, "F"}, {467, "            "}}, {}},
      {"no collection data, key A", e, sinCobro, {}},
      {"account without means",
       Prueba::Emitida(),
       {{445, "00000000"}, {453, "0000000000000"}, {467, "ES00"}},
       {{111, "ES00" + QString(28, u' ')}}},
      {"account for a transfer without a cash key",
       e,
       {{100, "A"}, {445, "00000000"}, {453, "0000000000000"}},
       {{129, "T"}, {129, "ES0012345678" + QString(20, u' ')}}},
      {"payment means X, key Z", r, {{371, "X"}}, {{122, "X"}}},
      {"payment means X, key A",
       r,
       {{100, "A"}, {350, "00000000"}, {358, "0000000000000"}, {372, "            "}, {371, "X"}},
       {{128, "X"}}},
      {"no payment date, key 1", r, {{100, "1"}, {350, "00000000"}}, {{118, "00000000"}}},
      {"no amount paid", r, {{358, "0000000000000"}}, {{117, "0"}}},
      {"payment date digits", r, {{350, "A"}}, {{127, "A0140315"}}},
      {"amount paid digits", r, {{358, "000000000001A"}}, {{125, "00000000001A"}}},
      {"no payment account", r, {{372, "            "}}, {{115, QString(32, u' ')}}},
      {"payment account without a cash key",
       r,
       {{100, "A"}, {350, "00000000"}, {358, "0000000000000"}, {371, " "}},
       {{128, "ES0012345678" + QString(20, u' ')}, {116, "ES0012345678" + QString(20, u' ')}}},
      {"payment account, means T, key A",
       r,
       {{100, "A"}, {350, "00000000"}, {358, "0000000000000"}, {371, "T"}},
       {{128, "T"}, {128, "ES0012345678" + QString(20, u' ')}}},
      {"mark X", e, {{499, "=X"}}, {{123, "X"}}},
      {"mark S", e, {{499, "=S"}}, {}},
      {"2014 line for a 2013 return",
       Prueba::Emitida(),
       {{445, "XXXXXXXX"}, {466, "Q"}, {499, "=X"}},
       {},
       2013},
      {"2013 line for a 2014 return", Prueba::Emitida("2013"), {{445, "XXXXXXXX"}}, {}},
  });
}

// In import mode the checks fill in the cash group of a record that has none, so the split can be
// saved as it stands. This pins down which records are prepared and with what values.
TEST_F(ValidarDeclaradoTest, ImportPreparesRecordsWithoutCashData) {
  struct CasoSinCobro {
    const char* que;
    QString linea;
    int16_t modo;
    // The group starts at element 33 in the issued book and at 26 in the received one.
    int primero;  // first element of the group; 0 when it is left alone
  };
  // A received line of 2011 is prepared but an issued one of 2011 is not, and validation mode
  // changes nothing.
  const CasoSinCobro casos[] = {
      {"issued 2013, import", Prueba::Emitida("2013"), kModoImportar, 33},
      {"issued 2014 blank group, import",
       Prueba::Emitida().En(100, "Z").En(445, "        ").En(453, k13Blancos), kModoImportar, 33},
      {"received 2013, import", Prueba::Recibida("2013"), kModoImportar, 26},
      {"received 2011, import", Prueba::Recibida("2011", "S"), kModoImportar, 26},
      {"issued 2013, validation", Prueba::Emitida("2013"), kModoValidar, 0},
      {"issued 2014 with data, import", Prueba::Emitida(), kModoImportar, 0},
      {"issued 2011, import: no preparation", Prueba::Emitida("2011"), kModoImportar, 0},
  };
  for (const CasoSinCobro& c : casos) {
    Matriz campos = DesglosarRegistroDeclarado(c.linea, false);
    // Taken before the call, as the checks work on campos itself.
    const Matriz antes = campos;
    const Matriz errores = ValidarDeclarado(campos, 500, bases_.lec(), 2014, 1, c.linea, c.modo);
    // Here the whole split has to be unchanged, not just the group.
    if (c.primero == 0) {
      EXPECT_EQ(campos, antes) << c.que;
      continue;
    }
    // The type is compared along with the value: the first two elements become 16-bit zeros and
    // the other three empty texts, not empty cells.
    EXPECT_EQ(campos(c.primero, 0), Valor(int16_t{0})) << c.que;
    EXPECT_EQ(campos(c.primero + 1, 0), Valor(int16_t{0})) << c.que;
    for (int k = 2; k < 5; ++k) EXPECT_EQ(campos(c.primero + k, 0), Valor(QString())) << c.que;
    // The blank group of the Z record must not be reported either once it has been filled in.
    EXPECT_TRUE(errores(0, 0).EsVacio()) << c.que;
  }
}

TEST_F(ValidarDeclaradoTest, DatabaseFaultsCarryTheSource) {
  // Country FR has to be looked up in the country table, which makes the checks open the database.
  const QString linea = Prueba::Emitida().En(76, "FR");
  Matriz campos = DesglosarRegistroDeclarado(linea, false);
  try {
    ValidarDeclarado(campos, 500, bases_.Ruta("missing.mdb"), 2014, 1, linea, kModoValidar);
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    // The fault leaves with the name of the check as its source, while the description still names
    // the file that could not be opened.
    EXPECT_EQ(f.Origen(), "Importacion.ValidarDeclarado");
    EXPECT_TRUE(f.Descripcion().contains("missing.mdb")) << f.Descripcion().toStdString();
  }
}

}  // namespace
