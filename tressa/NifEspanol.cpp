/*
 * Judges a Spanish tax number by its first character, which selects one of the rules below.
 * EsNifEspanolValido trims the text, settles the blank and 8-digit cases, and lets only 9
 * characters reach the rules. Those for persons compare the last character with a letter taken
 * from the number modulo 23; those for entities compute a weighted digit sum.
 */
#include "tressa/NifEspanol.h"

#include <string_view>

namespace Tressa {
namespace {

constexpr std::u16string_view kLetrasDni = u"TRWAGMYFPDXBNJZSQVHLCKE";
constexpr std::u16string_view kLetrasCif = u"JABCDEFGHI";

// Plain ASCII digits only, since valorDe subtracts u'0' from each code.
bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// True for an empty view, so callers check the length as well.
bool sonDigitos(QStringView texto) {
  for (QChar c : texto)
    if (!esDigito(c)) return false;
  return true;
}

// `digitos` holds digits only and at most 8 of them.
unsigned valorDe(QStringView digitos) {
  unsigned valor = 0;
  for (QChar c : digitos) valor = valor * 10 + unsigned(c.unicode() - u'0');
  return valor;
}

// 12345678 mod 23 is 14, which gives Z.
QChar letraDni(unsigned numero) { return QChar(kLetrasDni[numero % kLetrasDni.size()]); }

// First character, 7 digits, control: the shape shared by NIE, K/L/M and
// entity numbers.
bool formaLetraSieteDigitos(QStringView nif) {
  return nif.size() == 9 && sonDigitos(nif.mid(1, 7));
}

bool dniValido(QStringView nif) {
  return nif.size() == 9 && sonDigitos(nif.first(8)) && nif[8] == letraDni(valorDe(nif.first(8)));
}

// Reads nif[0] before any shape check, so the caller must pass a non-empty view starting with X, Y
// or Z. Y1234567 counts as 11234567, remainder 10, letter X.
bool nieValido(QStringView nif) {
  const unsigned prefijo = unsigned(nif[0].unicode() - u'X');  // X 0, Y 1, Z 2
  return formaLetraSieteDigitos(nif) &&
         nif[8] == letraDni(prefijo * 10'000'000 + valorDe(nif.mid(1, 7)));
}

bool personaSinDniValida(QStringView nif) {
  return formaLetraSieteDigitos(nif) && nif[8] == letraDni(valorDe(nif.mid(1, 7)));
}

bool noResidente(QStringView nif) { return nif.mid(1, 2) == u"00"; }

enum class Control { Digito, Letra, Cualquiera };

// For digits 1234567 the odd places give 2+6+1+5 and the even ones 2+4+6, in all 26, so the
// control is 4 or D.
bool entidadValida(QStringView nif, Control control) {
  if (!formaLetraSieteDigitos(nif)) return false;
  unsigned suma = 0;
  for (qsizetype i = 1; i <= 7; ++i) {
    unsigned d = unsigned(nif[i].unicode() - u'0');
    if (i % 2 == 1) {
      d *= 2;
      d = d / 10 + d % 10;
    }
    suma += d;
  }
  // The outer modulo turns 10 into 0 when the sum ends in 0, keeping the index inside kLetrasCif.
  const unsigned digito = (10 - suma % 10) % 10;
  const bool conDigito = nif[8] == QChar(u'0' + digito);
  const bool conLetra = nif[8] == QChar(kLetrasCif[digito]);
  switch (control) {
    case Control::Digito:
      return conDigito;
    case Control::Letra:
      return conLetra;
    case Control::Cualquiera:
      break;
  }
  return conDigito || conLetra;
}

}  // namespace

bool EsNifEspanolValido(QStringView nif, bool sinLetra) {
  nif = nif.trimmed();
  if (nif.isEmpty()) return true;
  if (sinLetra && nif.size() == 8 && sonDigitos(nif)) return true;
  // The rules below index up to nif[8] and rely on this length.
  if (nif.size() != 9) return false;
  switch (nif[0].unicode()) {
    case u'X':
    case u'Y':
    case u'Z':
      return nieValido(nif);
    case u'K':
    case u'L':
    case u'M':
      return personaSinDniValida(nif);
    case u'A':
    case u'B':
    case u'E':
    case u'H':
      // Digits 2 and 3 "00" mark a non-resident entity, which takes the
      // control letter whatever its entity letter.
      return entidadValida(nif, noResidente(nif) ? Control::Cualquiera : Control::Digito);
    case u'N':
    case u'P':
    case u'Q':
    case u'R':
    case u'S':
    case u'W':
      return entidadValida(nif, Control::Letra);
    case u'C':
    case u'D':
    case u'F':
    case u'G':
    case u'J':
    case u'U':
    case u'V':
      return entidadValida(nif, Control::Cualquiera);
    default:
      // Letters not listed above also land here and fail the digit test.
      return dniValido(nif);
  }
}

}  // namespace Tressa
