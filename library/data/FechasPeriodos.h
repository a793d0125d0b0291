#pragma once
// Dates as the records write them (yyyymmdd) and the period codes of a
// return: months "01" to "12" and quarters "1T" to "4T".

#include <QString>

#include <cstdint>

namespace Kendrum::General {

// A real date yyyymmdd, or a blank or zero date (no date); the second
// argument is not read.
bool ValidarFecha(const QString& fecha, bool = true);
// 2 for a quarter code ("1T" to "4T"), 1 for any other.
int16_t TipoPeriodo(const QString& codigo);
// The last month of the period `codigo`: 3, 6, 9 or 12 for a quarter, the
// month itself for a month. A code that begins with no number is a type
// fault.
int16_t MesFinPeriodo(const QString& codigo);

}  // namespace Kendrum::General
