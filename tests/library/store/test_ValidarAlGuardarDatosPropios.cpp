// Checks on save of the own data of each book: codes, field numbers and order,
// the cash-key rules of the collection and payment data, and the checks of
// issued invoices that exist from 2012.
#include "library/store/BuffersDeclarado.h"
#include "tests/library/store/ChecksPrueba.h"

using namespace Kendrum;
using Prueba::CasoComprobacion;

namespace {

namespace S = SlotGuardar;

// These makers fix the type a slot receives. Text also carries numbers, so T("1.5") reaches a
// whole-number check as a value that is not whole.
Valor T(const char* texto) { return Valor(texto); }
// Dates are whole numbers of the form year, month, day: 20140110 is 10 January 2014.
Valor N(int32_t n) { return Valor(n); }
Valor D(double d) { return Valor(d); }

// Operation data of the common part all zero, so that a cash amount may stand.
std::vector<std::pair<int, Valor>> SinDatosOperacion(std::vector<std::pair<int, Valor>> mas) {
  // These six slots are cleared together because operation data left in the record makes a cash
  // amount fault. With exercise 2014 and 150000, a 2014 return passes after these changes; without
  // them the same two values give fault 105 at field 29. An operation key counts as operation data
  // too, so adding key B brings 105 back even with the six slots cleared.
  std::vector<std::pair<int, Valor>> cambios = {{S::TIPOIMP, N(0)},    {S::BIMP, D(0)},
                                                {S::CUOTA, D(0)},      {S::IMPTF, D(0)},
                                                {S::IDFACTURA, T("")}, {S::NODEREG, T("")}};
  // The extra changes come last. No caller names one of the six slots again, so no slot is set
  // twice.
  cambios.insert(cambios.end(), mas.begin(), mas.end());
  return cambios;
}

// A case holds a description, the book, the year and month of the return, the slots changed in an
// otherwise valid record, and the expected pairs of field number and fault number in order. An
// empty list of pairs means that the record passes. Own data starts at field 20, so the missing
// issue date is {10, 73} when the common check reports it and {24, 73} when the check of the book
// does. A pair written twice is expected twice.
TEST(ValidarDatosPropios, IssuedInvoices) {
  namespace P = SlotGuardarFE;
  // With a cash key (Z or 3 here) the collection date, amount and means must all be present; a
  // negative amount counts as present, blank means do not. Means T also needs an account, means F
  // does not. Without a cash key, a date, a positive amount or means gives 129 twice, while an
  // amount of -1 passes. Rates are in hundredths of a percent, so 10000 is the limit and 10001
  // gives 87. The cash exercise must lie between 2012 and the year of the return: for 2014, both
  // 2011 and 2015 give 104.
  const std::vector<CasoComprobacion> casos = {
      {"cash key without collection data",
       "E",
       2014,
       3,
       {{S::CDO, T("Z")}},
       {{20, 113}, {20, 112}, {20, 114}}},
      {"cash key with collection data",
       "E",
       2014,
       3,
       {{S::CDO, T("3")},
        {P::FMC, N(20140110)},
        {P::IC, D(100)},
        {P::MC, T("C")},
        {P::MC_CC, T("ES00")}},
       {}},
      {"cash key, means T without account",
       "F",
       2014,
       3,
       {{S::CDO, T("Z")}, {P::FMC, N(20140110)}, {P::IC, D(-100)}, {P::MC, T("T")}},
       {{20, 110}}},
      {"cash key, means F without account",
       "F",
       2014,
       3,
       {{S::CDO, T("Z")}, {P::FMC, N(20140110)}, {P::IC, D(100)}, {P::MC, T("F")}},
       {}},
      {"collection date without cash key",
       "E",
       2014,
       3,
       {{S::CDO, T("A")}, {P::FMC, N(20140110)}},
       {{20, 129}, {20, 129}}},
      {"collection amount without cash key", "E", 2014, 3, {{P::IC, D(1)}}, {{20, 129}, {20, 129}}},
      {"negative collection amount without cash key", "E", 2014, 3, {{P::IC, D(-1)}}, {}},
      {"means of collection without cash key",
       "E",
       2014,
       3,
       {{P::MC, T("F")}, {P::MC_CC, T("X")}},
       {{20, 129}, {20, 129}}},
      {"account without means", "E", 2014, 3, {{P::MC_CC, T("ES00")}}, {{21, 111}}},
      {"account without means, cash key",
       "E",
       2014,
       3,
       {{S::CDO, T("Z")}, {P::FMC, N(20140110)}, {P::IC, D(100)}, {P::MC_CC, T("ES00")}},
       {{20, 114}, {21, 111}}},
      {"blank means counts as none",
       "E",
       2014,
       3,
       {{S::CDO, T("Z")}, {P::FMC, N(20140110)}, {P::IC, D(100)}, {P::MC, T(" ")}},
       {{20, 114}}},
      {"collection checks run before 2014",
       "E",
       2011,
       6,
       {{S::CDO, T("A")}, {P::IC, D(5)}},
       {{20, 129}, {20, 129}}},
      {"counts and rates",
       "E",
       2014,
       3,
       {{P::NOFAC, T("1.5")}, {P::NOREG, T("2.5")}, {P::TRE, T("1.5")}, {P::CRE, T("0.5")}},
       {{20, 47}, {21, 48}, {22, 50}, {23, 51}}},
      {"surcharge rate of 100.00 %", "E", 2014, 3, {{P::TRE, N(10000)}}, {}},
      {"surcharge rate above 100.00 %", "E", 2014, 3, {{P::TRE, N(10001)}}, {{22, 87}}},
      // From 2012.
      {"2012: no issue date and no cash amount", "E", 2012, 3, {{S::FDE, N(0)}}, {{24, 73}}},
      {"2012: no issue date but a cash amount",
       "E",
       2012,
       3,
       SinDatosOperacion({{S::FDE, N(0)}, {P::IPM, D(150000)}, {P::EJERMET, N(2012)}}),
       {}},
      {"2011: no issue date (the common check books it)",
       "E",
       2011,
       3,
       {{S::FDE, N(0)}},
       {{10, 73}}},
      {"cadastral reference without property situation",
       "E",
       2012,
       3,
       {{P::REFCAT, T("REF")}},
       {{25, 107}}},
      {"cadastral reference with property situation",
       "E",
       2012,
       3,
       {{P::SDI, N(1)}, {P::REFCAT, T("REF")}},
       {}},
      {"cadastral reference before 2012 is not checked", "E", 2011, 3, {{P::REFCAT, T("REF")}}, {}},
      {"cash exercise without cash amount", "E", 2013, 3, {{P::EJERMET, N(2012)}}, {{26, 103}}},
      {"cash amount without exercise", "E", 2013, 3, {{P::IPM, D(100)}}, {{27, 106}}},
      {"cash exercise before 2012",
       "E",
       2014,
       3,
       SinDatosOperacion({{P::EJERMET, N(2011)}, {P::IPM, D(150000)}}),
       {{28, 104}}},
      {"cash exercise after the return's",
       "E",
       2014,
       3,
       SinDatosOperacion({{P::EJERMET, N(2015)}, {P::IPM, D(150000)}}),
       {{28, 104}}},
      {"cash exercise of the return's year",
       "E",
       2014,
       3,
       SinDatosOperacion({{P::EJERMET, N(2014)}, {P::IPM, D(150000)}}),
       {}},
      {"cash amount with operation data",
       "E",
       2014,
       3,
       {{P::EJERMET, N(2014)}, {P::IPM, D(150000)}},
       {{29, 105}}},
      {"cash amount with an operation key only",
       "E",
       2014,
       3,
       SinDatosOperacion({{P::EJERMET, N(2014)}, {P::IPM, D(1)}, {S::CDO, T("B")}}),
       {{29, 105}}},
  };
  Prueba::ComprobarCasos(casos);
}

// P now names the slots of received invoices. The alias is local to each test, so the same short
// name can mean another slot elsewhere: P::CD is an amount here and a letter key in the
// intra-community test.
TEST(ValidarDatosPropios, ReceivedInvoices) {
  namespace P = SlotGuardarFR;
  // The cash-key rules mirror those of issued invoices with fault numbers of their own, but
  // payment data without a cash key gives 128 once, not twice. An amount of -50 still counts as
  // present under a cash key. Means O needs an account, or 115 follows. The count of 18 digits
  // must pass although it is far beyond a 32-bit integer, so the whole-number check may not go
  // through that type.
  const std::vector<CasoComprobacion> casos = {
      {"no issue date, every year", "S", 2014, 3, {{S::FDE, N(0)}}, {{24, 73}}},
      {"cash key without payment data",
       "R",
       2014,
       3,
       {{S::CDO, T("1")}},
       {{20, 118}, {20, 117}, {20, 119}}},
      {"cash key with payment data",
       "R",
       2014,
       3,
       {{S::CDO, T("Z")},
        {P::FMP, N(20140201)},
        {P::IP, D(-50)},
        {P::MP, T("O")},
        {P::MP_CC, T("X")}},
       {}},
      {"cash key, means O without account",
       "R",
       2014,
       3,
       {{S::CDO, T("Z")}, {P::FMP, N(20140201)}, {P::IP, D(50)}, {P::MP, T("O")}},
       {{20, 115}}},
      {"payment date without cash key", "R", 2014, 3, {{P::FMP, N(20140201)}}, {{20, 128}}},
      {"payment amount without cash key", "R", 2014, 3, {{P::IP, D(1)}}, {{20, 128}}},
      {"means of payment without cash key", "R", 2014, 3, {{P::MP, T("C")}}, {{20, 128}}},
      {"account without means", "S", 2014, 3, {{P::MP_CC, T("X")}}, {{21, 116}}},
      {"counts and deductible amount",
       "R",
       2014,
       3,
       {{P::NOFAC, T("1.5")}, {P::NOREG, T("1.5")}, {P::CD, T("0.5")}},
       {{20, 47}, {21, 48}, {22, 49}}},
      {"number of invoices of 18 digits", "R", 2014, 3, {{P::NOFAC, T("999999999999999999")}}, {}},
  };
  Prueba::ComprobarCasos(casos);
}

TEST(ValidarDatosPropios, InvestmentGoods) {
  namespace P = SlotGuardarBI;
  // The pro-rata has an inclusive limit: 100 passes and 101 gives 33, while a value that is not
  // whole gives 34. The two regularisations are fields 21 and 23, with the identification of the
  // good between them, and both may be negative. The start of use separates a number that is not
  // whole (40) from a whole number that is no calendar date (42), such as 20140230 or month 13 in
  // 20141301. In the last case every field is wrong, which shows that one fault does not stop the
  // later checks.
  const std::vector<CasoComprobacion> casos = {
      {"pro-rata of 100", "I", 2014, 3, {{P::PAD, N(100)}}, {}},
      {"pro-rata above 100", "I", 2014, 3, {{P::PAD, N(101)}}, {{20, 33}}},
      {"pro-rata not whole", "J", 2014, 3, {{P::PAD, T("1.5")}}, {{20, 34}}},
      {"regularisations not whole",
       "I",
       2014,
       3,
       {{P::RAD, T("1.5")}, {P::RADE, T("0.5")}},
       {{21, 39}, {23, 35}}},
      {"negative regularisations", "I", 2014, 3, {{P::RAD, D(-100)}, {P::RADE, D(-1)}}, {}},
      {"no identification of the good", "I", 2014, 3, {{P::IDBIEN, T("")}}, {{22, 38}}},
      {"start of use not whole", "I", 2014, 3, {{P::FIU, T("2.5")}}, {{24, 40}}},
      {"start of use 30 February", "I", 2014, 3, {{P::FIU, N(20140230)}}, {{24, 42}}},
      {"all faults in order",
       "J",
       2014,
       3,
       {{P::PAD, N(200)},
        {P::RAD, T("1.5")},
        {P::IDBIEN, T("")},
        {P::RADE, T("1.5")},
        {P::FIU, N(20141301)}},
       {{20, 33}, {21, 39}, {22, 38}, {23, 35}, {24, 42}}},
  };
  Prueba::ComprobarCasos(casos);
}

TEST(ValidarDatosPropios, IntraCommunityOperations) {
  namespace P = SlotGuardarDOI;
  // Codes are compared exactly, so lower-case "a" is no valid type. The member state uses the
  // prefix EL for Greece; GR is refused, and so is ES, because the other party must be in another
  // state. Fields 20 to 24 are type, key, state, term and description in that order.
  const std::vector<CasoComprobacion> casos = {
      {"type B, key R", "U", 2014, 3, {{P::TOI, T("B")}, {P::CD, T("R")}}, {}},
      {"no type", "U", 2014, 3, {{P::TOI, T("")}}, {{20, 25}}},
      {"lower-case type", "U", 2014, 3, {{P::TOI, T("a")}}, {{20, 25}}},
      {"wrong declared-party key", "U", 2014, 3, {{P::CD, T("X")}}, {{21, 26}}},
      {"Greece as EL", "U", 2014, 3, {{P::CEM, T("EL")}}, {}},
      {"Greece as GR", "U", 2014, 3, {{P::CEM, T("GR")}}, {{22, 44}}},
      {"Spain is no other member state", "U", 2014, 3, {{P::CEM, T("ES")}}, {{22, 44}}},
      {"term not whole", "U", 2014, 3, {{P::PDE, T("1.5")}}, {{23, 45}}},
      {"no description of the goods", "U", 2014, 3, {{P::DESBIEN, T("")}}, {{24, 46}}},
  };
  Prueba::ComprobarCasos(casos);
}

}  // namespace
