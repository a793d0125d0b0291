#pragma once
// Rules of a return's header that need neither the library nor a window.

#include <QString>

#include <cstdint>
#include <optional>

struct PeriodoDeclaracion {
  int32_t ejercicio;
  int16_t periodo;
  bool operator==(const PeriodoDeclaracion&) const = default;
};

// The period proposed after a return's: the next month ("1") or quarter
// ("2"), into the next year after the twelfth month. No period when that year
// is past the last a return may have: the header is then cleared. Any other
// periodicity, or a period above 12, stays where it is.
std::optional<PeriodoDeclaracion> PeriodoSiguiente(int32_t ejercicio, int16_t periodo,
                                                   const QString& periodicidad);
