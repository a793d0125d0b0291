#pragma once
// Display names of periods and return types in the current language. The
// returns window and the lookup lists show them and read them back, so the
// texts are exact.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

// Periodicity 2: the quarter name of period 3, 6, 9 or 12; any other
// periodicity: the month name of period 1 to 12. Empty otherwise.
Kendrum::Valor NombrePeriodo(int16_t periodo, int16_t periodicidad);

// "C" (any case) complementary, "S" substitutive; empty text otherwise.
QString NombreTipoDecl(const QString& tipo);

// Below 10 with a "0" in front ("07"), otherwise its digits.
QString FormatoDosDigitos(int16_t numero);
