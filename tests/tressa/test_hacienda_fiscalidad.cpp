// The printed department heading follows the language of cMiscelaneos.
#include <gtest/gtest.h>

#include "tressa/cMiscelaneos.h"

namespace {

// Checks that the heading follows the language code last given to setIdioma, first with a new
// object for each row of a table and then with a single object whose code changes twice.
struct CasoIdioma {
  int32_t idioma;
  const char* encabezado;
};

class HaciendaFiscalidad : public testing::TestWithParam<CasoIdioma> {};

TEST_P(HaciendaFiscalidad, IsInTheLanguageSet) {
  Tressa::cMiscelaneos misc;
  misc.setIdioma(GetParam().idioma);
  EXPECT_EQ(misc.Idioma(), GetParam().idioma);
  EXPECT_EQ(misc.HaciendaFiscalidad(), QString::fromUtf8(GetParam().encabezado));
}

// Codes 1000 and 10000 share one heading, so only the Idioma() check tells them apart.
INSTANTIATE_TEST_SUITE_P(Tabla, HaciendaFiscalidad,
                         testing::Values(CasoIdioma{0, "Departamento de Hacienda y Finanzas"},
                                         CasoIdioma{1000, "Ogasun eta Finantza Saila"},
                                         CasoIdioma{10000, "Ogasun eta Finantza Saila"}));

// The return to 0 would fail if the object kept the heading of an earlier code.
TEST(HaciendaFiscalidad, StartsInSpanishAndFollowsEachChange) {
  Tressa::cMiscelaneos misc;
  EXPECT_EQ(misc.Idioma(), 0);
  EXPECT_EQ(misc.HaciendaFiscalidad(), QStringLiteral("Departamento de Hacienda y Finanzas"));
  misc.setIdioma(1000);
  EXPECT_EQ(misc.HaciendaFiscalidad(), QStringLiteral("Ogasun eta Finantza Saila"));
  misc.setIdioma(0);
  EXPECT_EQ(misc.HaciendaFiscalidad(), QStringLiteral("Departamento de Hacienda y Finanzas"));
}

}  // namespace
