/*
 * Steps a period number on by a month or a quarter, a quarter being numbered by its last month, so
 * both kinds of year end at 12.
 */
#include "program/returns/ReglasDeclaracion.h"

#include "program/shell/fallos/DescripcionError.h"

std::optional<PeriodoDeclaracion> PeriodoSiguiente(int32_t ejercicio, int16_t periodo,
                                                   const QString& periodicidad) {
  const bool trimestral = periodicidad == u"2";
  const bool mensual = periodicidad == u"1";
  if (!trimestral && !mensual) return PeriodoDeclaracion{ejercicio, periodo};
  if (periodo < 12)
    return PeriodoDeclaracion{ejercicio, static_cast<int16_t>(periodo + (trimestral ? 3 : 1))};
  if (periodo > 12) return PeriodoDeclaracion{ejercicio, periodo};
  // Only the roll-over can pass the last year, so the limit is tested here; below it, quarterly
  // period 12 gives period 3 of the next year.
  if (ejercicio >= EjercicioMaximo) return std::nullopt;
  return PeriodoDeclaracion{ejercicio + 1, static_cast<int16_t>(trimestral ? 3 : 1)};
}
