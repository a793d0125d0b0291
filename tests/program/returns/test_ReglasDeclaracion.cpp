/*
 * Checks the rule that proposes the period after a given return.
 */
#include <gtest/gtest.h>

#include "program/returns/ReglasDeclaracion.h"

namespace {

// Periodicity "1" steps one month and "2" three, so 2014/12 by quarters gives 2015/3. A step past
// December 2017 gives no value. An unknown periodicity or a period of 13 comes back unchanged, and
// period 0 by months gives 1.
TEST(PeriodoSiguiente, NextMonthOrQuarterIntoTheNextYearAndNothingAfter2017) {
  const struct {
    int32_t ejercicio;
    int16_t periodo;
    const char* periodicidad;
    std::optional<PeriodoDeclaracion> esperado;
  } casos[] = {
      {2014, 9, "2", PeriodoDeclaracion{2014, 12}},
      {2014, 12, "2", PeriodoDeclaracion{2015, 3}},
      {2014, 3, "1", PeriodoDeclaracion{2014, 4}},
      {2016, 12, "1", PeriodoDeclaracion{2017, 1}},
      {2017, 11, "1", PeriodoDeclaracion{2017, 12}},
      {2017, 12, "1", std::nullopt},
      {2017, 12, "2", std::nullopt},
      {2018, 12, "2", std::nullopt},
      {2014, 0, "1", PeriodoDeclaracion{2014, 1}},
      {2014, 5, "0", PeriodoDeclaracion{2014, 5}},
      {2014, 12, "", PeriodoDeclaracion{2014, 12}},
      {2014, 13, "1", PeriodoDeclaracion{2014, 13}},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(
        PeriodoSiguiente(caso.ejercicio, caso.periodo, QString::fromLatin1(caso.periodicidad)),
        caso.esperado)
        << caso.ejercicio << "/" << caso.periodo << "/" << caso.periodicidad;
}

}  // namespace
