/*
 * Checks the sequence number proposed for a new return: one more than that of the newest return
 * with the same year and period, or 1 when there is none. Tabla builds the list of returns that
 * the parameterised cases search.
 */
#include <gtest/gtest.h>

#include "program/returns/SecuenciaPropuesta.h"

using Kendrum::Matriz;
using Kendrum::Valor;

namespace {

struct Fila {
  int ejercicio;
  int periodo;
  const char* periodicidad;
  int secuencia;
};

// Records lie in columns from 1 on, with column 0 left unfilled, and only the rows set below carry
// data. The last record listed gets the highest number in row 0 and stands for the newest.
Valor Tabla(std::initializer_list<Fila> filas) {
  Matriz tabla = Matriz::Tabla(0, 8, 0, static_cast<int>(filas.size()));
  int f = 1;
  for (const Fila& fila : filas) {
    tabla(0, f) = int32_t{f};
    tabla(1, f) = int32_t{fila.ejercicio};
    tabla(5, f) = int16_t(fila.periodo);
    tabla(6, f) = fila.periodicidad;
    tabla(8, f) = int32_t{fila.secuencia};
    ++f;
  }
  return Valor(std::move(tabla));
}

struct Caso {
  const char* ejercicio;
  int16_t periodo;
  int16_t esperada;
};

class SecuenciaPropuestaTest : public ::testing::TestWithParam<Caso> {};

// A monthly March return with sequence 4, then a later first-quarter one
// with sequence 2: the newest wins, whatever the periodicity.
TEST_P(SecuenciaPropuestaTest, ProposesOneMoreThanTheNewestReturnOfYearAndPeriod) {
  const Valor tabla =
      Tabla({{2014, 3, "1", 7}, {2015, 3, "1", 4}, {2015, 3, "2", 2}, {2015, 6, "2", 5}});
  EXPECT_EQ(
      SecuenciaPropuesta(tabla, QString::fromLatin1(GetParam().ejercicio), GetParam().periodo),
      GetParam().esperada);
}

// For 2015/3 two returns match and the later has sequence 2, so 3 is expected, not 5. An empty
// year matches nothing and gives 1.
INSTANTIATE_TEST_SUITE_P(Casos, SecuenciaPropuestaTest,
                         ::testing::Values(Caso{"2015", 3, 3}, Caso{"2015", 6, 6},
                                           Caso{"2014", 3, 8}, Caso{"2016", 3, 1}, Caso{"", 3, 1},
                                           Caso{"2015", 9, 1}));

// A declarant without returns comes as a null value instead of a table, so that has to be handled
// before any indexing.
TEST(SecuenciaPropuesta, DeclarantWithoutReturnsGetsOne) {
  EXPECT_EQ(SecuenciaPropuesta(Valor::Null(), QStringLiteral("2015"), 3), 1);
}

}  // namespace
