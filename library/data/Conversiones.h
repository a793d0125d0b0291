#pragma once
// Conversions between values, numbers and text, by the classic rules the
// whole system assumes: integers round half to even, a number out of range is
// an overflow (fault 6), text that is no number is a type mismatch (fault 13),
// "." is the decimal point, and a number written as text never takes the
// exponent form.

#include <QString>

#include <cstdint>
#include <optional>

namespace Kendrum {

class Valor;

inline constexpr long FalloUsoNulo = 94;  // invalid use of null

// Reads text as a number: blanks around it, an optional sign, digits with an
// optional "." part and an optional exponent. Nothing else reads as a number.
std::optional<double> LeerNumero(const QString& texto);

// The number as decimal text: whole numbers without a decimal part, others
// with up to 15 significant digits, never in exponent form.
QString TextoNumero(double numero);

// Rounds to a whole number, half to even.
double RedondeoBancario(double numero);

// Rounds an amount to the nearest whole hundredth (of the unit it is held in).
double RedondearCentesimas(double importe);

double CDbl(const Valor& v);
int16_t CInt(const Valor& v);
int32_t CLng(const Valor& v);
int64_t CLngLng(const Valor& v);
QString CStr(const Valor& v);

// Whole-number conversions of a double with the overflow check.
int16_t AEntero16(double numero);
int32_t AEntero32(double numero);
int64_t AEntero64(double numero);

// Trimmed as the classic Trim does: blanks only, not tabs or line ends.
QString Recortar(const QString& texto);
QString RecortarDerecha(const QString& texto);
QString RecortarIzquierda(const QString& texto);

}  // namespace Kendrum
