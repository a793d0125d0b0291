#pragma once
// The fixed-width fields of the 500-character submission records, and the
// names of the numbered part files of a split submission. Not the display
// format of the boxes (the shell's FormatoNumero): these fields never group
// digits, and they round halves away from zero where the library's own
// zero-fill rounds them to even.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace CamposSoporte {

// `valor` rounded to a whole number, halves away from zero, its digits padded
// on the left with `relleno` to `ancho`; a negative value has "-" ahead of the
// padded digits. Never shortened: a value with more digits than `ancho` gives
// all of them, and keeping within the field is the caller's business.
QString FormatoNumero(double valor, int16_t ancho, QChar relleno);

// FormatoNumero of the absolute value: the amounts carry their sign in a
// position of their own.
QString FormatoImporte(double valor, int16_t ancho, QChar relleno);

// `texto` cut to `ancho` characters, in the caller's variable too, then padded
// on the right with `relleno` to exactly `ancho`. Leading blanks stay.
QString FormatoTexto(QString& texto, int16_t ancho, QChar relleno);

// The sign letter of an amount below zero: "N" for kind 0, "-" for any other
// kind; the empty text for zero and above.
QString SignoImporte(double valor, int16_t tipo);

// The period code of the declarant record: the month as a number for monthly
// returns; "1T" to "4T" for quarterly ones (periodicity 2) whose period is 3,
// 6, 9 or 12, and the empty value for any other quarterly period.
Kendrum::Valor CodigoTrimestre(int16_t periodo, int16_t periodicidad);

// The support letter: 0 "T" (telematic), 1 "D" (DVD), 2 "C" (CD), else "".
QString LetraSoporte(int32_t modoPresentacion);

// A signed amount field as text: "" gives "0"; a first letter "N" or "n"
// gives "-" and the number the rest begins with, written plainly; any other
// text comes back unchanged.
QString ImporteConSigno(const QString& importe);

// The same number field written in place, so that a record is built
// without a text per field: the characters FormatoNumero gives for the whole
// number `valor` (as text, or as the bytes of a record), and how many they
// are.
int LongitudNumero(int64_t valor, int ancho);
void EscribirNumero(QChar* destino, int64_t valor, int ancho, QChar relleno);
void EscribirNumero(char* destino, int64_t valor, int ancho, char relleno);

// A whole number rounded from `valor` as FormatoNumero rounds it; beyond the
// 64-bit range it is an overflow fault (6).
int64_t Redondear(double valor);

}  // namespace CamposSoporte
