#pragma once
// How the record checks read the text of a field: blanks, numbers and the
// one-character code sets.

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace Kendrum::Importacion {

// The record format pads with blanks only: tabs and other spaces are data.
inline QStringView SinBlancos(QStringView texto) {
  qsizetype inicio = 0;
  qsizetype fin = texto.size();
  while (inicio < fin && texto[inicio] == u' ') ++inicio;
  while (fin > inicio && texto[fin - 1] == u' ') --fin;
  return texto.sliced(inicio, fin - inicio);
}
QStringView SinBlancosDerecha(QStringView texto);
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
  if (valor.size() == 1) return conjunto.contains(valor[0]);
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
