#pragma once
// The check of a date typed into a masked date box (CajaFecha), shared by
// every date box of the record editors: before a box's text is converted to
// the stored yyyymmdd number, the date must be complete and real, or the box
// must be empty.

#include <QString>

#include <array>
#include <cstdint>

class CajaFecha;

// The parts of a text cut at each "/": element 1 the characters before the
// first "/", element 2 those up to the second, and so on; element 0 and
// every element not reached are empty. Parts past the 50th are dropped.
std::array<QString, 51> PartirFecha(const QString& texto);

// True for a text with eight digits in three "/"-separated parts that make a
// real date in the order given (euskera: year, month, day; otherwise day,
// month, year), and for an empty date (placeholders and slashes only).
// Placeholders "_" do not count. Shows nothing.
bool FechaIntroducidaCorrecta(const QString& texto, bool euskera);

// The check the editors ask: removes every "_" from `texto` and answers as
// FechaIntroducidaCorrecta; a wrong date is first told to the user in a
// message box ("La fecha introducida no es correcta").
bool ValidarFechaIntroducida(QString& texto, bool euskera);

// What a date box does when the focus leaves it, bound to the stored date
// `almacenada` (yyyymmdd, 0 none): a wrong date is told, the box shows the
// stored date again and gets the focus back; a good one is stored. True when
// the stored date changed, for the caller to mark its record modified.
bool TomarFecha(CajaFecha* caja, int32_t& almacenada);
