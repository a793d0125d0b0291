#pragma once
// Numbers between blanks and text: a blank read as zero and zero shown as a
// blank, numbers padded with zeros, and the character tests of numeric codes.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::General {

// A blank (empty, or empty text) as 0; a value that is no number as 0 too.
double BC(const Valor& valor);
// Zero, or a blank text, as empty text; any other number as it is. A blank
// `valor` becomes 0.
Valor CB(Valor& valor);

// The number rounded to a whole one (half to even), padded with zeros to
// `longitud` digits after any minus sign.
QString FormatearCeros(double valor, int16_t longitud, const QString& relleno);
// Only digits and hyphens (empty text too).
bool EsNumericoGuion(const QString& texto);
// Only ASCII digits (empty text too).
bool SoloDigitos(const QString& texto);
// The number with two digits at least.
QString DosDigitos(int16_t numero);

}  // namespace Kendrum::General
