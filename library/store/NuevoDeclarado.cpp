/*
 * Decides whether a number is bound as an integer or a real.
 */
#include "library/store/NuevoDeclarado.h"

#include <cmath>

namespace Kendrum {

ValorColumna ValorColumna::Numero(double n) {
  // The bound lies below 2^53, so the cast is exact.
  if (std::trunc(n) == n && std::fabs(n) < 9.0e15) return Entero(static_cast<int64_t>(n));
  return {.tipo = kReal, .real = n};
}

}  // namespace Kendrum
