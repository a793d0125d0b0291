/*
 * Checks how a set of captions shares out access keys.
 */
#include <gtest/gtest.h>

#include "program/shell/controles/TeclasAcceso.h"

namespace {

struct Caso {
  const char* que;
  QStringList rotulos;
  QStringList esperado;
};

TEST(TeclasAcceso, EachCaptionTakesTheFirstLetterNoOtherTook) {
  // Keys already marked are set aside first, wherever they stand: "&Ayuda" comes second, yet
  // "Abrir" must take b. When "Ab" and "Ba" have used a and b, "ab" gets no mark.
  const Caso casos[] = {
      {"Spanish menus",
       {"Declarante", "Utilidades", "Asistencia on-line", "Ayuda"},
       {"&Declarante", "&Utilidades", "&Asistencia on-line", "A&yuda"}},
      {"Basque menus",
       {"Aitortzailea", "Aukerak", "On-line laguntza", "Laguntza"},
       {"&Aitortzailea", "A&ukerak", "&On-line laguntza", "&Laguntza"}},
      {"a marked key is kept and reserved", {"Abrir", "&Ayuda"}, {"A&brir", "&Ayuda"}},
      {"a literal ampersand is shown", {"I+D & más"}, {"&I+D && más"}},
      {"no letter left", {"Ab", "Ba", "ab"}, {"&Ab", "&Ba", "ab"}},
      {"upper and lower case are one key", {"Ver", "vale"}, {"&Ver", "v&ale"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(ConTeclasDeAcceso(c.rotulos), c.esperado) << c.que;
}

}  // namespace
