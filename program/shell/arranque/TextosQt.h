#pragma once
// Qt's own texts (standard buttons, the file dialog, the context menu of a
// text box) in the interface language: Debian's Qt translation for Spanish,
// ours, built into the program, for Basque.

#include <QLocale>
#include <QString>

#include <cstdint>

// Puts the Qt translation of `baseIdioma` (0 Spanish, 10000 Basque) in place
// of the one installed before; the windows already open are retranslated by
// Qt. False when the translation cannot be loaded (the texts stay in English).
bool InstalarTextosQt(int32_t baseIdioma);

// The locale of the interface language, for the dates and sizes of the file
// dialogs; the program's numbers keep the regional settings.
QLocale LocaleIdioma(int32_t baseIdioma);

// How the file dialogs write a date and time in the interface language, with
// the year in four digits (a two-digit year reads as a day in Basque order).
QString FormatoFechaHora(int32_t baseIdioma);
