/*
 * Checks the two steps from the from/to boxes of the detail sections to a request table. Corregir
 * puts one pair of limits in order after a box is left, and Construir turns seven ranges into a
 * matrix with one column for each section asked for.
 */
#include <gtest/gtest.h>

#include "program/returns/PeticionDetalles.h"

namespace PeticionDetalles {
namespace {

// `desde` is true when the box left is the "from" one; `de` and `a` are the limits expected
// afterwards.
struct CasoCorregir {
  Rango antes;
  bool desde;
  int64_t de;
  int64_t a;
};

class CorregirTest : public ::testing::TestWithParam<CasoCorregir> {};

TEST_P(CorregirTest, ClampsTheBoxLeftAndKeepsToAtLeastFrom) {
  const Rango r = Corregir(GetParam().antes, GetParam().desde);
  EXPECT_EQ(r.de, GetParam().de);
  EXPECT_EQ(r.a, GetParam().a);
}

// Only the box left is cut to the maximum, then "to" is raised to "from" if it is lower. Leaving
// "from" with 150 and 0 under a maximum of 120 gives 120 and 120, while 150 and 130 gives 120 and
// 130: that "to" stays above the maximum.
INSTANTIATE_TEST_SUITE_P(Casos, CorregirTest,
                         ::testing::Values(CasoCorregir{{120, 150, 0, "120"}, true, 120, 120},
                                           CasoCorregir{{120, 150, 130, "120"}, true, 120, 130},
                                           CasoCorregir{{120, 20, 5, "120"}, false, 20, 20},
                                           CasoCorregir{{120, 0, 500, "120"}, false, 0, 120},
                                           CasoCorregir{{120, 120, 120, "120"}, false, 120, 120},
                                           CasoCorregir{
                                               {150000, 0, 150001, "150.000"}, false, 0, 150000},
                                           CasoCorregir{{120, 10, 20, "120"}, true, 10, 20}));

TEST(ConstruirPeticion, SectionsWithToAboveZeroInTheFixedOrder) {
  std::array<Rango, 7> rangos;
  // Columns follow the array index, not the order of assignment: 0, 2, 6. Index 4 is left out
  // because its "to" is 0, although its "from" is 5.
  rangos[6] = {50, 0, 10, "50"};
  rangos[0] = {120, 120, 120, "120"};
  rangos[2] = {9, 1, 1, "9"};
  rangos[4] = {9, 5, 0, "9"};
  const Kendrum::Matriz p = Construir(rangos).matriz();
  ASSERT_EQ(p.UBound(2), 2);
  EXPECT_EQ(p(0, 0).Texto(), "exp");
  // Limits go out counted from zero, so 120 becomes 119.
  EXPECT_EQ(p(1, 0).Entero32(), 119);
  EXPECT_EQ(p(2, 0).Entero32(), 119);
  EXPECT_EQ(p(3, 0).Texto(), "120");
  EXPECT_EQ(p(0, 1).Texto(), "bie");
  EXPECT_EQ(p(1, 1).Entero32(), 0);
  EXPECT_EQ(p(2, 1).Entero32(), 0);
  EXPECT_EQ(p(0, 2).Texto(), "int");
  // A "from" of 0 stays 0 instead of going to -1, while the "to" of 10 becomes 9.
  EXPECT_EQ(p(1, 2).Entero32(), 0);
  EXPECT_EQ(p(2, 2).Entero32(), 9);
}

// An upper bound of 0 also describes a request with one section, so only the empty cells tell that
// nothing was asked for.
TEST(ConstruirPeticion, NoSectionGivesOneEmptyColumn) {
  const Kendrum::Matriz p = Construir({}).matriz();
  EXPECT_EQ(p.UBound(1), 3);
  EXPECT_EQ(p.UBound(2), 0);
  for (int fila = 0; fila <= 3; ++fila) EXPECT_TRUE(p(fila, 0).EsVacio());
}

}  // namespace
}  // namespace PeticionDetalles
