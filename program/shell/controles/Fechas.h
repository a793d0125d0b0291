#pragma once
// Conversions between the stored date (yyyymmdd, 0 for none) and the date
// text of a masked date box in the current language: "dd/mm/yyyy" in Spanish,
// "yyyy/mm/dd" in Basque. Every choice is made on BaseIdioma at the call.

#include <QString>

#include <cstdint>

// What an untouched date box shows: "__/__/____" or "____/__/__".
QString FechaVacia();

// True for the empty date text, or for a real calendar date in the
// language's order with a four-digit year not below `anioMinimo` (0: none).
bool EsFechaValida(const QString& fecha, int16_t anioMinimo = 0);

// The stored date of a display date: 0 for the empty date text, -1 for a
// text that is no valid date.
int32_t FechaAAAAMMDD(const QString& fecha, int16_t anioMinimo = 0);

// The display date of a stored date: the empty date text for a value below 1
// or one that is no real date.
QString FechaPantalla(int32_t fecha);
