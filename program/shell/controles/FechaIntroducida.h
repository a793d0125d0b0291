#pragma once
// The check of a date typed into a masked date box, in the order of the
// interface language: day, month, year in Spanish; year, month, day in
// Basque. A wrong date is told to the user here, in a message box.

#include <QString>

#include <array>

// The parts of a date text between its "/" separators: part 1 before the
// first, part 2 between the first and the second, and so on up to part 50;
// part 0 and the parts not reached are empty.
std::array<QString, 51> PartirFecha(const QString& texto);

// True when `texto` is a real calendar date with all its eight digits, or
// holds no digit at all (an untouched box: no date). Otherwise shows the
// message "La fecha introducida no es correcta" and answers false. Every "_"
// placeholder is removed from `texto`.
bool ValidarFechaIntroducida(QString& texto, bool euskera);
