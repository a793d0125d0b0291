#pragma once
// Display names of periods and return types in the current language, and the
// reading back of those names. The returns window and the lookup lists show
// them and the field binding reads them back, so the texts are exact.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

// Periodicity 2: the quarter name of period 3, 6, 9 or 12; any other
// periodicity: the month name of period 1 to 12. Empty otherwise.
Kendrum::Valor NombrePeriodo(int16_t periodo, int16_t periodicidad);

// "C" (any case) complementary, "S" substitutive; empty text otherwise.
QString NombreTipoDecl(const QString& tipo);

// The names read back, in either language whatever the current one. The period
// name must be written exactly as NombrePeriodo writes it (case counts):
// NumeroPeriodo gives its period (a quarter its last month), 0 for any other
// text; PeriodicidadPeriodo 2 for a quarter, 1 for a month, 0 otherwise.
int16_t NumeroPeriodo(const QString& nombre);
int32_t PeriodicidadPeriodo(const QString& nombre);
// "C" for the complementary name, "S" for the substitutive one (any case);
// empty text otherwise.
QString CodigoTipoDecl(const QString& nombre);

// Below 10 with a "0" in front ("07"), otherwise its digits.
QString FormatoDosDigitos(int16_t numero);
