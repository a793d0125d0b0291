#pragma once
// The small procedures of module Importacion that the record split, the record
// checks and the line entry share: the field checks that book a fault in a
// line's ErroresImportacion, the record-type check, the line clean-up and the
// sign conversion.
//
// ErroresImportacion is a table (row, column) with rows 0 to 1 and one column
// per fault: row 0 the fault code (16-bit integer), row 1 the offending value
// as text. A line without faults has one column whose two cells are empty.
// The caller keeps the fault count: the column the next fault takes.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

inline constexpr int32_t kLongitudRegistro = 500;
inline constexpr int16_t kFalloLongitud = 67;
inline constexpr int16_t kFalloTipoRegistro = 30;
// The line holds a character that is not valid in the file's encoding; its
// value is the character's position in the line, from 1.
inline constexpr int16_t kFalloCaracterNoValido = 130;

// A fault array of one empty column.
Matriz NuevosErrores();
// Appends (codigo, valor) in the column numbered by `contador` and adds 1 to
// it; a count that would pass 32,767 is an overflow fault.
void AgregarFallo(Matriz& errores, int16_t& contador, int16_t codigo, const QString& valor);
// True when the fault array holds no fault (its first code cell is empty).
bool SinFallos(const Matriz& errores);

// True when the line has exactly `longitud` characters; otherwise books
// (codigo, "") and answers false.
bool ComprobarLongitud(const QString& linea, Matriz& errores, int16_t& contador, int32_t longitud,
                       int16_t codigo);
// Books (codigo, "") when the value is empty or only blanks.
void ComprobarNoVacio(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo);
// Books (codigo, valor) unless the value is non-empty and all digits 0 to 9.
void ComprobarDigitos(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo);
// Books (codigo, valor) unless the value is a month "01" to "12" or a quarter
// "1T" to "4T".
void ComprobarMes(QStringView valor, Matriz& errores, int16_t& contador, int16_t codigo);

// Starts the line's fault array afresh (one empty column). True when the
// line's first character is "0", "1" or "2"; otherwise books (30, that
// character, empty for an empty line) and answers false.
bool ComprobarTipoRegistro(const QString& linea, Valor& errores);

// The line with every character a record may not hold replaced by a blank,
// through the outside component's clean-up.
QString LimpiarLinea(const QString& linea);
// The same on `linea` itself; answers the position (from 1) of the first
// replacement character U+FFFD it held, which reading a file leaves for a
// byte that is not valid in the file's encoding, or 0 when it held none.
qsizetype LimpiarLineaLeida(QString& linea);
// Books (130, that position) after the faults already in `errores`.
void AgregarFalloCaracterNoValido(Matriz& errores, qsizetype posicion);

// The sign position of a signed amount as the checks read it: a leading "-"
// becomes "&" (so that it fails every later check), a leading "N" or "n"
// becomes "-"; anything else, the empty text included, is unchanged.
QString ConvertirSigno(QString valor);

}  // namespace Kendrum::Importacion
