/*
 * Checks the names of months, quarters and declaration types in Spanish and Basque, and the
 * routines that read them back. NombrePeriodo and NombreTipoDecl write in the current language,
 * whereas NumeroPeriodo, PeriodicidadPeriodo and CodigoTipoDecl accept names in either one. The
 * period table serves both directions, so a row added to it is tested as output and, unless
 * skipped there, as input. A short test covers padding numbers to two digits.
 */
#include <gtest/gtest.h>

#include "program/shell/controles/NombresPeriodo.h"
#include "tests/support/program/IdiomaPrueba.h"

using Kendrum::Valor;

namespace {

struct CasoPeriodo {
  int16_t periodo;
  // With 2 the period is a quarter, given by its last month: 3 is the first quarter and 12 the
  // fourth. The other values in the table, 0, 1 and 7, name the month itself.
  int16_t periodicidad;
  const char* castellano;  // nullptr: empty result
  const char* euskera;
};

// Month 5 closes no quarter, so it has a name with periodicity 1 and none with 2. Periods outside
// 1 to 12 have none either.
const CasoPeriodo kPeriodos[] = {
    {1, 1, "ENERO", "URTARRILA"},
    {2, 1, "FEBRERO", "OTSAILA"},
    {2, 0, "FEBRERO", "OTSAILA"},
    {3, 1, "MARZO", "MARTXOA"},
    {4, 1, "ABRIL", "APIRILA"},
    {5, 1, "MAYO", "MAITZA"},
    {6, 1, "JUNIO", "EKAINA"},
    {7, 1, "JULIO", "UZTAILA"},
    {8, 1, "AGOSTO", "ABUZTUA"},
    {9, 1, "SEPTIEMBRE", "IRAILA"},
    {10, 1, "OCTUBRE", "URRIA"},
    {11, 1, "NOVIEMBRE", "AZAROA"},
    {12, 1, "DICIEMBRE", "ABENDUA"},
    {12, 7, "DICIEMBRE", "ABENDUA"},
    {3, 2, "1\u00BATRIMESTRE", "1.HIRUHILEKOA"},
    {6, 2, "2\u00BATRIMESTRE", "2.HIRUHILEKOA"},
    {9, 2, "3\u00BATRIMESTRE", "3.HIRUHILEKOA"},
    {12, 2, "4\u00BATRIMESTRE", "4.HIRUHILEKOA"},
    {5, 2, nullptr, nullptr},
    {0, 2, nullptr, nullptr},
    {13, 1, nullptr, nullptr},
    {0, 1, nullptr, nullptr},
    {-1, 1, nullptr, nullptr},
};

TEST(NombrePeriodo, MonthAndQuarterNamesInBothLanguages) {
  for (const CasoPeriodo& caso : kPeriodos) {
    for (int32_t base : {kCastellano, kEuskera}) {
      IdiomaPrueba idioma(base);
      const char* esperado = base == kCastellano ? caso.castellano : caso.euskera;
      const Valor nombre = NombrePeriodo(caso.periodo, caso.periodicidad);
      if (esperado) {
        EXPECT_EQ(nombre, Valor(QString::fromUtf8(esperado)))
            << caso.periodo << "/" << caso.periodicidad;
      } else {
        // Without a name the result is the empty value, which also reads as an empty text.
        EXPECT_TRUE(nombre.EsVacio()) << caso.periodo << "/" << caso.periodicidad;
        EXPECT_EQ(nombre.Texto(), QString());
      }
    }
  }
}

TEST(NombrePeriodo, TheOrdinalIsTheMasculineOrdinalIndicator) {
  IdiomaPrueba idioma(kCastellano);
  // In "2ºTRIMESTRE" the sign follows the digit at position 1. It is checked by code point because
  // the degree sign looks almost the same.
  EXPECT_EQ(NombrePeriodo(6, 2).Texto().at(1), QChar(0x00BA));
}

TEST(NombreTipoDecl, ComplementaryAndSubstitutive) {
  const struct {
    const char* marca;
    const char* castellano;
    const char* euskera;
  } casos[] = {
      {"C", "COMPLEMENTARIA", "OSAGARRIA"},
      {"c", "COMPLEMENTARIA", "OSAGARRIA"},
      {"S", "SUSTITUTIVA", "ORDEZKOA"},
      {"s", "SUSTITUTIVA", "ORDEZKOA"},
      {"", "", ""},
      {"N", "", ""},
      {"CS", "", ""},
  };
  for (const auto& caso : casos) {
    {
      IdiomaPrueba idioma(kCastellano);
      EXPECT_EQ(NombreTipoDecl(QString::fromUtf8(caso.marca)), QString::fromUtf8(caso.castellano));
    }
    IdiomaPrueba idioma(kEuskera);
    EXPECT_EQ(NombreTipoDecl(QString::fromUtf8(caso.marca)), QString::fromUtf8(caso.euskera));
  }
}

TEST(NumeroPeriodo, EveryNameReadsBackInEitherLanguageWhateverTheCurrentOne) {
  for (const CasoPeriodo& caso : kPeriodos) {
    // Rows without a name have nothing to read back. Periodicities 0 and 7 give plain month names,
    // which read back as 1: "FEBRERO" cannot tell that it came from 0.
    if (!caso.castellano || caso.periodicidad == 0 || caso.periodicidad == 7) continue;
    for (const char* nombre : {caso.castellano, caso.euskera}) {
      // The current language is varied apart from the name's own, so Basque names are also read
      // while Spanish is set, and the reverse.
      for (int32_t base : {kCastellano, kEuskera}) {
        IdiomaPrueba idioma(base);
        EXPECT_EQ(NumeroPeriodo(QString::fromUtf8(nombre)), caso.periodo) << nombre;
        EXPECT_EQ(PeriodicidadPeriodo(QString::fromUtf8(nombre)), caso.periodicidad) << nombre;
      }
    }
  }
}

TEST(NumeroPeriodo, AnythingButAnExactNameIsZero) {
  // Near misses: lower case, a space before or after, the letter o or a degree sign in place of
  // the ordinal, a space for the Basque dot, and a bare number. Both routines answer 0.
  for (const char* nombre : {"", "marzo", "1ºtrimestre", " MARZO", "MARZO ", "1oTRIMESTRE",
                             "1°TRIMESTRE", "1 HIRUHILEKOA", "3"}) {
    EXPECT_EQ(NumeroPeriodo(QString::fromUtf8(nombre)), 0) << nombre;
    EXPECT_EQ(PeriodicidadPeriodo(QString::fromUtf8(nombre)), 0) << nombre;
  }
}

TEST(CodigoTipoDecl, ReadsTheTypeNameInAnyCaseAndEitherLanguage) {
  // Letter case is ignored here, unlike in period names, but a leading space still spoils the
  // match. The code "C" is not itself a name, so it gives an empty text.
  const std::pair<const char*, const char*> casos[] = {
      {"COMPLEMENTARIA", "C"},
      {"complementaria", "C"},
      {"OSAGARRIA", "C"},
      {"SUSTITUTIVA", "S"},
      {"Ordezkoa", "S"},
      {"", ""},
      {"C", ""},
      {" SUSTITUTIVA", ""},
  };
  for (const auto& [nombre, codigo] : casos)
    EXPECT_EQ(CodigoTipoDecl(QString::fromUtf8(nombre)), QString::fromUtf8(codigo)) << nombre;
}

TEST(FormatoDosDigitos, BelowTenGetsALeadingZero) {
  EXPECT_EQ(FormatoDosDigitos(0), QStringLiteral("00"));
  EXPECT_EQ(FormatoDosDigitos(7), QStringLiteral("07"));
  EXPECT_EQ(FormatoDosDigitos(9), QStringLiteral("09"));
  EXPECT_EQ(FormatoDosDigitos(10), QStringLiteral("10"));
  EXPECT_EQ(FormatoDosDigitos(12), QStringLiteral("12"));
  // Two digits are a minimum width, so longer numbers are not cut.
  EXPECT_EQ(FormatoDosDigitos(2017), QStringLiteral("2017"));
}

}  // namespace
