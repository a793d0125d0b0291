/*
 * Turns a number into text in two stages. The format is first reduced to three counts: fixed
 * decimals, optional decimals and minimum whole digits. QLocale then writes the rounded absolute
 * value with the full number of decimals, and the text is trimmed or padded to fit the counts. The
 * sign is added last, so the digit steps never meet it.
 */
#include "program/shell/FormatoNumero.h"

#include <QLocale>

#include <cmath>

QString FormatoNumero(double numero, const QString& formato) {
  const int punto = formato.indexOf(u'.');
  const QString entera = punto < 0 ? formato : formato.left(punto);
  const QString decimal = punto < 0 ? QString() : formato.mid(punto + 1);
  const int fijos = static_cast<int>(decimal.count(u'0'));
  const int opcionales = static_cast<int>(decimal.count(u'#'));
  const int minimoEnteros = static_cast<int>(entera.count(u'0'));

  QLocale regional;
  if (!entera.contains(u','))
    regional.setNumberOptions(regional.numberOptions() | QLocale::OmitGroupSeparator);
  const int decimales = fijos + opcionales;
  // Rounded half away from zero, as the display format rounds.
  const double escala = std::pow(10.0, decimales);
  // Works on the absolute value, so -2.345 and 2.345 get the same digits.
  const double redondeado = std::round(std::fabs(numero) * escala) / escala;
  QString texto = regional.toString(redondeado, 'f', decimales);

  const QString separador = regional.decimalPoint();
  if (decimales > 0) {
    int quitar = 0;
    // Stops after the optional places, so "0.0#" keeps its fixed decimal: 3 gives "3.0", not "3.".
    while (quitar < opcionales && texto.endsWith(u'0')) {
      texto.chop(1);
      ++quitar;
    }
    // Happens only without fixed decimals: 3 under "#.##" goes from "3.00" to "3." and then to
    // "3".
    if (quitar == decimales) texto.chop(separador.size());
  }
  const int finEntera = decimales > 0 && texto.contains(separador) ? texto.indexOf(separador)
                                                                   : texto.size();
  QString digitos = texto.left(finEntera);
  const QString resto = texto.mid(finEntera);
  int cifras = 0;
  for (const QChar c : digitos)
    if (c.isDigit()) ++cifras;
  // Under "#.##", 0.5 becomes ".5". Padding goes in front of the finished digits: 12 under "0000"
  // becomes "0012".
  if (cifras == 1 && digitos == QStringLiteral("0") && minimoEnteros == 0) digitos.clear();
  else if (cifras < minimoEnteros) digitos = QString(minimoEnteros - cifras, u'0') + digitos;
  texto = digitos + resto;
  // Tests the rounded value too, so -0.004 under "0.00" gives "0.00" without a sign.
  if (numero < 0 && redondeado != 0) texto.prepend(regional.negativeSign());
  return texto;
}
