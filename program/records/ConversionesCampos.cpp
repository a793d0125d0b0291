/*
 * Narrows the library's conversions to smaller types, testing the range before the cast, because
 * the cast itself reports nothing when a value does not fit.
 */
#include "program/records/ConversionesCampos.h"

#include <limits>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

uint8_t AByte(const Kendrum::Valor& v) {
  const int16_t n = Kendrum::CInt(v);
  if (n < 0 || n > 255) Kendrum::LanzarFallo(Kendrum::FalloDesbordamiento);
  return static_cast<uint8_t>(n);
}

float AReal32(const Kendrum::Valor& v) {
  const double d = Kendrum::CDbl(v);
  if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max())
    Kendrum::LanzarFallo(Kendrum::FalloDesbordamiento);
  return static_cast<float>(d);
}
