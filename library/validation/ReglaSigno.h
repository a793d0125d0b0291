#pragma once
// The check of a signed amount as the split hands it over: the sign position
// first ("-" for N, a blank for a positive amount), then the digits.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

// Which value a sign fault books: the whole field or its first character.
enum class ValorSigno : uint8_t { Campo, Signo };

// A first character other than "-" and a blank books `codigoSigno`;
// otherwise the digits after it are checked with `codigoDigitos`.
void ComprobarImporteConSigno(QStringView valor, Matriz& errores, int16_t& contador,
                              int16_t codigoSigno, int16_t codigoDigitos, ValorSigno anotado);

}  // namespace Kendrum::Importacion
