// Checks on save of a declared record's common part: each fault with its
// field number, in the order of the checks, dated by the return month.
#include "library/store/BuffersDeclarado.h"
#include "tests/library/store/ChecksPrueba.h"

using namespace Kendrum;
using Prueba::CasoComprobacion;

namespace {

namespace S = SlotGuardar;

// Numbers may arrive as text and must be read as such: key T("2") turns on the check of the
// foreign number just as N(2) does, and a base of "-500" passes while "1234.5" gives 60.
Valor T(const char* texto) { return Valor(texto); }
// A date can be a whole number and still fail: 20120230 and the seven-digit 2014011 give 56 for
// the issue date, whereas the text "20140101.5" is not whole and gives 55.
Valor N(int32_t n) { return Valor(n); }

// Year and month of the return select the rules, so several cases sit on both sides of a limit.
// Key Z passes in January 2012 and gives 65 in December 2011. A prefix HR gives 109 in June 2013
// and passes in July 2013, as the comparison uses the first day of the month. A missing issue date
// is reported at field 10 up to December 2011 and at field 24 from January 2012; book R has the
// check at field 24 in both periods, so December 2011 gives both pairs. Book J may go without the
// date.
TEST(ValidarDeclarado, CommonChecks) {
  const std::vector<CasoComprobacion> casos = {
      {"valid record of each book passes", "E", 2014, 3, {}, {}},
      {"valid F", "F", 2011, 12, {}, {}},
      {"valid R", "R", 2014, 3, {}, {}},
      {"valid S", "S", 2012, 1, {}, {}},
      {"valid I", "I", 2014, 3, {}, {}},
      {"valid J", "J", 2010, 6, {}, {}},
      {"valid U", "U", 2014, 3, {}, {}},
      {"wrong NIF", "E", 2014, 3, {{S::NIF, T("12345678A")}}, {{0, 23}}},
      {"representative without NIF", "E", 2014, 3,
       {{S::NIF, T("")}, {S::NREP, T("12345678Z")}, {S::CDO, T("A")}}, {{1, 24}}},
      {"wrong representative without NIF", "E", 2014, 3,
       {{S::NIF, T("")}, {S::NREP, T("123")}, {S::CDO, T("A")}}, {{1, 24}, {2, 12}}},
      {"wrong representative", "I", 2014, 3, {{S::NREP, T("X1234567")}}, {{2, 12}}},
      {"unknown country", "I", 2014, 3, {{S::PAIS, T("ZZ")}}, {{4, 52}}},
      {"known country", "I", 2014, 3, {{S::PAIS, T("FR")}}, {}},
      {"country with an apostrophe matches nothing", "I", 2014, 3, {{S::PAIS, T("F'")}},
       {{4, 52}}},
      {"foreign number of a wrong format", "I", 2014, 3,
       {{S::CNIPR, N(2)}, {S::NIFDPR, T("DE12")}}, {{5, 29}}},
      {"foreign number checked without its prefix and blanks", "I", 2014, 3,
       {{S::CNIPR, T("2")}, {S::NIFDPR, T("DE 123456789 ")}}, {}},
      {"state joined after the return month", "I", 2013, 6,
       {{S::CNIPR, N(2)}, {S::NIFDPR, T("HR12345678901")}}, {{5, 109}}},
      {"state joined on the first day of the return month", "I", 2013, 7,
       {{S::CNIPR, N(2)}, {S::NIFDPR, T("HR12345678901")}}, {}},
      {"prefix without a member row", "I", 2014, 3,
       {{S::CNIPR, N(2)}, {S::NIFDPR, T("XI123456789")}}, {{5, 109}}},
      {"foreign number not checked without key 2", "I", 2014, 3,
       {{S::CNIPR, N(3)}, {S::NIFDPR, T("DE12")}}, {}},
      {"empty book", "E", 2014, 3, {{S::CDTL, T("")}}, {{6, 64}}},
      {"empty book, no date of issue: no 73", "E", 2011, 12,
       {{S::CDTL, T("")}, {S::FDE, N(0)}}, {{6, 64}}},
      // The declared party's identification (53).
      {"no NIF, no country, small base: identified", "E", 2014, 3,
       {{S::NIF, T("")}, {S::BIMP, Valor(5000.0)}}, {}},
      {"no NIF, base above 100.00", "E", 2014, 3,
       {{S::NIF, T("")}, {S::BIMP, Valor(10001.0)}}, {{7, 53}}},
      {"no NIF and no name", "E", 2014, 3,
       {{S::NIF, T("")}, {S::NOMBRE, T("")}, {S::BIMP, Valor(5000.0)}}, {{7, 53}}},
      {"no NIF, operation key A", "E", 2014, 3,
       {{S::NIF, T("")}, {S::CDO, T("A")}, {S::BIMP, Valor(99999.0)}}, {}},
      {"no NIF, foreign country with number and name", "R", 2014, 3,
       {{S::NIF, T("")}, {S::PAIS, T("FR")}, {S::NIFDPR, T("X")}}, {}},
      {"no NIF, foreign country and name without foreign number", "R", 2014, 3,
       {{S::NIF, T("")}, {S::PAIS, T("FR")}}, {}},
      {"no NIF, foreign country without foreign number or name", "R", 2014, 3,
       {{S::NIF, T("")}, {S::PAIS, T("FR")}, {S::NOMBRE, T("")}}, {{7, 53}}},
      {"no NIF, Spain as the country", "R", 2014, 3,
       {{S::NIF, T("")}, {S::PAIS, T("ES")}, {S::NIFDPR, T("X")}}, {{7, 53}}},
      {"no NIF, key 2 identifies", "R", 2014, 3,
       {{S::NIF, T("")}, {S::CNIPR, N(2)}, {S::NIFDPR, T("DE123456789")}}, {}},
      {"no NIF, book of investment goods", "I", 2014, 3, {{S::NIF, T("")}}, {}},
      {"book U needs key 2", "U", 2014, 3, {{S::CNIPR, N(1)}}, {{8, 54}}},
      // Operation keys by return month.
      {"key Z from 2012", "I", 2012, 1, {{S::CDO, T("Z")}}, {}},
      {"key Z before 2012", "I", 2011, 12, {{S::CDO, T("Z")}}, {{9, 65}}},
      {"key 8 from 2012", "I", 2014, 3, {{S::CDO, T("8")}}, {}},
      {"key R before 2012", "I", 2011, 3, {{S::CDO, T("R")}}, {{9, 65}}},
      {"key Q before 2012", "I", 2011, 3, {{S::CDO, T("Q")}}, {}},
      {"key Y never", "I", 2014, 3, {{S::CDO, T("Y")}}, {{9, 65}}},
      {"blank key", "I", 2014, 3, {{S::CDO, T(" ")}}, {}},
      {"lower-case key", "I", 2014, 3, {{S::CDO, T("a")}}, {{9, 65}}},
      // Dates.
      {"issue date not whole", "I", 2014, 3, {{S::FDE, T("20140101.5")}}, {{10, 55}}},
      {"issue date 30 February", "E", 2012, 3, {{S::FDE, N(20120230)}}, {{10, 56}}},
      {"issue date of seven digits", "I", 2014, 3, {{S::FDE, N(2014011)}}, {{10, 56}}},
      {"received invoice without issue date, December 2011", "R", 2011, 12,
       {{S::FDE, N(0)}}, {{10, 73}, {24, 73}}},
      {"received invoice without issue date, January 2012", "R", 2012, 1, {{S::FDE, N(0)}},
       {{24, 73}}},
      {"issued invoice without issue date, 2011", "F", 2011, 12, {{S::FDE, N(0)}}, {{10, 73}}},
      {"issued invoice without issue date, 2012", "E", 2012, 1, {{S::FDE, N(0)}}, {{24, 73}}},
      {"investment good without issue date", "J", 2011, 12, {{S::FDE, N(0)}}, {}},
      {"operation date not whole", "I", 2014, 3, {{S::FDO, T("1.5")}}, {{11, 57}}},
      {"operation date 31 April", "I", 2014, 3, {{S::FDO, N(20140431)}}, {{11, 58}}},
      // Rate and amounts.
      {"rate of 100.00 %", "I", 2014, 3, {{S::TIPOIMP, N(10000)}}, {}},
      {"rate above 100.00 %", "I", 2014, 3, {{S::TIPOIMP, N(10001)}}, {{12, 66}}},
      {"rate not whole", "I", 2014, 3, {{S::TIPOIMP, T("16.5")}}, {{12, 59}}},
      {"base not whole", "I", 2014, 3, {{S::BIMP, T("1234.5")}}, {{13, 60}}},
      {"negative whole base", "I", 2014, 3, {{S::BIMP, T("-500")}}, {}},
      {"tax not whole", "I", 2014, 3, {{S::CUOTA, Valor(0.5)}}, {{14, 61}}},
      {"total not whole", "I", 2014, 3, {{S::IMPTF, T("1.25")}}, {{15, 62}}},
      {"base at cost not whole", "I", 2014, 3, {{S::BASEIMPCOSTE, T("3.5")}}, {{16, 63}}},
      // Order of several faults: common ones first, in the order of the checks.
      {"faults keep the order of the checks", "E", 2014, 3,
       {{S::NIF, T("12345678A")}, {S::CDTL, T("")}, {S::BIMP, T("1.5")}},
       {{0, 23}, {6, 64}, {13, 60}}},
      {"own-data faults follow the common ones", "U", 2014, 3,
       {{S::NREP, T("1")}, {SlotGuardarDOI::TOI, T("")}}, {{1, 24}, {2, 12}, {20, 25}}},
  };
  Prueba::ComprobarCasos(casos);
}

}  // namespace
