/*
 * Writes numbers as text from a display format and reads such text back. The format itself is
 * written with "," and "." in any locale; the separators in the result come from the default
 * QLocale, looked up at each call. Whole numbers have their own pair of functions that never pass
 * through a double.
 */
#include "program/shell/controles/NumeroRegional.h"

#include <QLocale>

#include <cmath>

#include "library/data/Conversiones.h"

namespace {

QString Agrupado(const QString& digitos, const QString& separador) {
  QString texto;
  const int n = static_cast<int>(digitos.size());
  for (int i = 0; i < n; ++i) {
    // A separator goes in where the digits left are a multiple of three: 1234567 breaks before 2
    // and before 5.
    if (i > 0 && (n - i) % 3 == 0) texto += separador;
    texto += digitos[i];
  }
  return texto;
}

}  // namespace

QString FormatoEntero(int64_t numero, const QString& formato) {
  const QString entera = formato.section(u'.', 0, 0);
  const int minimoEnteros = static_cast<int>(entera.count(u'0'));
  QString digitos = numero == 0 && minimoEnteros == 0 ? QString() : QString::number(numero);
  const bool negativo = digitos.startsWith(u'-');
  // The sign comes off before padding and grouping, so -5 with two "0" becomes -05 and no
  // separator can follow the minus.
  if (negativo) digitos.remove(0, 1);
  if (digitos.size() < minimoEnteros)
    digitos.prepend(QString(minimoEnteros - digitos.size(), u'0'));
  QString texto = entera.contains(u',') ? Agrupado(digitos, QLocale().groupSeparator()) : digitos;
  if (negativo) texto.prepend(u'-');
  return texto;
}

QString FormatoNumero(double numero, const QString& formato) {
  const int punto = static_cast<int>(formato.indexOf(u'.'));
  const QString entera = punto < 0 ? formato : formato.left(punto);
  const QString decimal = punto < 0 ? QString() : formato.mid(punto + 1);
  const int fijos = static_cast<int>(decimal.count(u'0'));
  const int decimales = fijos + static_cast<int>(decimal.count(u'#'));
  const int minimoEnteros = static_cast<int>(entera.count(u'0'));

  const double escala = std::pow(10.0, decimales);
  const double redondeado = std::round(std::fabs(numero) * escala) / escala;
  const QString plano = QString::number(redondeado, 'f', decimales);
  QString digitos = plano.section(u'.', 0, 0);
  QString fraccion = plano.section(u'.', 1, 1);
  while (fraccion.size() > fijos && fraccion.endsWith(u'0')) fraccion.chop(1);
  // A format without "0" in its whole part, such as "####", shows zero as empty text.
  if (digitos == QStringLiteral("0") && minimoEnteros == 0) digitos.clear();
  if (digitos.size() < minimoEnteros)
    digitos.prepend(QString(minimoEnteros - digitos.size(), u'0'));

  const QLocale regional;
  QString texto = entera.contains(u',') ? Agrupado(digitos, regional.groupSeparator()) : digitos;
  if (!fraccion.isEmpty()) texto += regional.decimalPoint() + fraccion;
  // The rounded value is tested too: -0.001 with two decimals shows 0.00, not -0.00.
  if (numero < 0 && redondeado != 0) texto.prepend(u'-');
  return texto;
}

std::optional<double> LeerNumeroRegional(const QString& texto) {
  const QLocale regional;
  const QString grupo = regional.groupSeparator();
  const QString punto = regional.decimalPoint();
  QString plano = texto;
  // Grouping must go before the decimal sign is changed: 1.234,5 becomes 1234,5 and then 1234.5.
  // In the other order both points would be removed, giving 12345.
  if (!grupo.isEmpty() && grupo != punto) plano.remove(grupo);
  if (punto != QStringLiteral(".")) {
    if (plano.contains(u'.')) return std::nullopt;
    plano.replace(punto, QStringLiteral("."));
  }
  plano.replace(regional.negativeSign(), QStringLiteral("-"));
  return Kendrum::LeerNumero(plano);
}

std::optional<int64_t> LeerEnteroRegional(const QString& texto) {
  const QLocale regional;
  QString plano = texto.trimmed();
  plano.remove(regional.groupSeparator());
  plano.replace(regional.negativeSign(), QStringLiteral("-"));
  bool leido = false;
  const qlonglong numero = plano.toLongLong(&leido);
  if (!leido) return std::nullopt;
  return numero;
}
