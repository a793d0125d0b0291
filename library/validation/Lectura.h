#pragma once
// How the record checks read the text of a field: blanks, numbers and the
// one-character code sets.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace Kendrum::Importacion {

// The record format pads with blanks only: tabs and other spaces are data.
// Long runs of blanks (a record is mostly padding) are passed four
// characters at a time.
namespace Blancos {
inline constexpr uint64_t kCuatro = 0x0020'0020'0020'0020;
inline bool Cuatro(const char16_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v == kCuatro;
}
// The first character from `p` that is no blank, or `fin`.
inline const char16_t* Primero(const char16_t* p, const char16_t* fin) {
  while (fin - p >= 4 && Cuatro(p)) p += 4;
  while (p < fin && *p == u' ') ++p;
  return p;
}
// Past the last character before `fin` that is no blank, or `p`.
inline const char16_t* Ultimo(const char16_t* p, const char16_t* fin) {
  while (fin - p >= 4 && Cuatro(fin - 4)) fin -= 4;
  while (fin > p && fin[-1] == u' ') --fin;
  return fin;
}
}  // namespace Blancos

inline QStringView SinBlancos(QStringView texto) {
  const char16_t* inicio = texto.utf16();
  const char16_t* fin = inicio + texto.size();
  inicio = Blancos::Primero(inicio, fin);
  return QStringView(inicio, Blancos::Ultimo(inicio, fin));
}
inline QStringView SinBlancosDerecha(QStringView texto) {
  const char16_t* inicio = texto.utf16();
  return QStringView(inicio, Blancos::Ultimo(inicio, inicio + texto.size()));
}
// Nothing but blanks, the empty text included.
inline bool EsBlanco(QStringView texto) { return SinBlancos(texto).isEmpty(); }

// The text is the one character `c`; one of the characters `letras`. Codes
// are compared so, case-sensitive, character by character.
inline bool Es(QStringView texto, char16_t c) { return texto.size() == 1 && texto[0] == c; }
inline bool UnoDe(QStringView texto, std::u16string_view letras) {
  return texto.size() == 1 && letras.find(texto[0].unicode()) != std::u16string_view::npos;
}

// A code is found in a set when it is empty or occurs in it, case-sensitive.
inline bool EncontradoEn(QStringView valor, QStringView conjunto) {
  if (valor.size() == 1) {
    // The sets are a few dozen characters: a plain loop, without the call
    // and set-up of a general search.
    for (const QChar c : conjunto)
      if (c == valor[0]) return true;
    return false;
  }
  return valor.isEmpty() || conjunto.contains(valor);
}

// The text read as a decimal number, blanks around it ignored; none when it
// is not a number (the empty text included).
std::optional<double> ValorNumerico(QStringView texto);
// Comparisons of a field with a number: a text that is not a number (empty
// included) counts as below every bound and equal to none.
bool MayorQue(QStringView texto, double limite);
bool IgualA(QStringView texto, double numero);

// ValidarFecha with its second argument true: blank and zero dates pass.
bool FechaValida(QStringView fecha);
// General::EsNumericoGuion on a view: every character a digit or "-" (the
// empty text passes).
bool NumericoGuion(QStringView texto);

// The number a text begins with, blanks ignored and an optional sign first;
// 0 when it begins with no number.
double NumeroInicial(QStringView texto);

// A number of hundredths written in whole units (12000 gives "120").
QString TextoCentesimas(double centesimas);

}  // namespace Kendrum::Importacion
