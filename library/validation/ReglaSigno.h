#pragma once
// The check of a signed amount as the split hands it over: the sign position
// first ("-" for N, a blank for a positive amount), then the digits.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

// Which value a sign fault books: the whole field or its first character.
enum class ValorSigno : uint8_t { Campo, Signo };

// The check below for a value that does not pass it: books its fault.
void FalloImporteConSigno(QStringView valor, Matriz& errores, int16_t& contador,
                          int16_t codigoSigno, int16_t codigoDigitos, ValorSigno anotado);

// A first character other than "-" and a blank books `codigoSigno`;
// otherwise the digits after it are checked with `codigoDigitos`. Every
// amount of every line passes through it: a correct one is seen here, in
// place.
inline void ComprobarImporteConSigno(QStringView valor, Matriz& errores, int16_t& contador,
                                     int16_t codigoSigno, int16_t codigoDigitos,
                                     ValorSigno anotado) {
  const char16_t* c = valor.utf16();
  const char16_t* fin = c + valor.size();
  if (fin - c >= 2 && (*c == u'-' || *c == u' ')) {
    ++c;
    while (c < fin && *c >= u'0' && *c <= u'9') ++c;
    if (c == fin) return;
  }
  FalloImporteConSigno(valor, errores, contador, codigoSigno, codigoDigitos, anotado);
}

}  // namespace Kendrum::Importacion
