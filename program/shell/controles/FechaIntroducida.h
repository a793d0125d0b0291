#pragma once
// The check of a date typed into a masked date box, before an editor turns
// the text into the stored yyyymmdd number. The check tells the user itself
// when the date is wrong.

#include <QString>
#include <QStringList>

// The parts of a date text between its "/" separators: element 1 the
// characters before the first "/", element 2 those up to the second, and so
// on; element 0 and every element not reached are empty. Always 51
// elements (0 to 50); the parts after the fiftieth "/" are dropped.
QStringList PartirFecha(const QString& texto);

// True when `texto` is an acceptable date: all eight digits typed in the
// language's order (day, month, year; with `euskera` year, month, day) and a
// real day of that month (every year divisible by 4 has a 29 February), or
// nothing typed at all. Otherwise the message "La fecha introducida no es
// correcta" is shown and the answer is false. Every "_" placeholder is
// removed from `texto`.
bool ValidarFechaIntroducida(QString& texto, bool euskera);
