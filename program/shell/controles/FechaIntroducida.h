#pragma once
// The check of a date typed into a masked date box, in the order of the
// user's language: day, month, year in Spanish; year, month, day in Basque.
// The check tells the user about a wrong date itself.

#include <QString>

#include <array>

// The parts of a date text between its "/" separators: element 1 holds the
// characters before the first "/", element 2 those up to the second, and so
// on; element 0 and every part not written are empty. Parts past the 50th
// are left out.
std::array<QString, 51> PartirFecha(const QString& texto);

// True when `texto` is an acceptable date (all eight digits of a real
// calendar date) or an empty box; `euskera` reads it in the Basque order.
// A wrong date shows the message "La fecha introducida no es correcta" in
// the interface language and answers false. Every "_" placeholder is removed
// from `texto`.
bool ValidarFechaIntroducida(QString& texto, bool euskera);
