#include "library/store/NuevoDeclarado.h"

#include <cmath>

#include "library/data/Sentencia.h"

namespace Kendrum {

ValorColumna ValorColumna::Numero(double n) {
  if (std::trunc(n) == n && std::fabs(n) < 9.0e15) return Entero(static_cast<int64_t>(n));
  return {.tipo = kReal, .real = n};
}

void EnlazarColumna(Sentencia& s, int k, const ValorColumna& valor) {
  switch (valor.tipo) {
    case ValorColumna::kEntero:
      s.EnlazarEntero(k, valor.entero);
      return;
    case ValorColumna::kReal:
      s.EnlazarReal(k, valor.real);
      return;
    case ValorColumna::kTexto:
      s.EnlazarTextoGuardado(k, valor.texto);
      return;
  }
}

}  // namespace Kendrum
