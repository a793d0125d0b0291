/*
 * Turns text into numbers, numbers into text and doubles into bounded integers. LeerNumero tries a
 * plain-decimal reader first and falls back to a full syntax check before handing the text to Qt.
 * The integer conversions round first and test the range afterwards, so the cast gets a value it
 * can hold. The functions taking a Valor leave the work to its members.
 */
#include "library/data/Conversiones.h"

#include <cmath>
#include <limits>

#include "library/data/Fallo.h"
#include "library/data/Valor.h"

namespace Kendrum {

namespace {

// The plain forms that record fields and buffers hold ("[blanks][sign]digits
// [.digits][blanks]", at most 15 digits) read without the general parser:
// the digits make an exact whole number and one division by an exact power
// of ten rounds correctly, as the general parser would.
std::optional<double> LeerNumeroSencillo(const QString& texto, bool& sencillo) {
  static constexpr double kPotencias[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // False tells LeerNumero that an empty answer is not final and the general parser must decide.
  sencillo = false;
  const QChar* p = texto.constData();
  const QChar* fin = p + texto.size();
  while (p < fin && *p == u' ') ++p;
  while (fin > p && fin[-1] == u' ') --fin;
  if (p == fin) return std::nullopt;
  bool negativo = false;
  if (*p == u'+' || *p == u'-') {
    negativo = *p == u'-';
    ++p;
  }
  int64_t entero = 0;
  int digitos = 0;
  int decimales = 0;
  bool punto = false;
  for (; p < fin; ++p) {
    const char16_t c = p->unicode();
    if (c >= u'0' && c <= u'9') {
      // Leading zeros count too. Fifteen digits stay below 2^53, so the whole number is exact as a
      // double, and decimales cannot run past the table.
      if (++digitos > 15) return std::nullopt;
      entero = entero * 10 + (c - u'0');
      if (punto) ++decimales;
    } else if (c == u'.' && !punto) {
      punto = true;
    } else {
      return std::nullopt;
    }
  }
  if (digitos == 0) return std::nullopt;
  sencillo = true;
  // "-12.50" arrives as 1250 with two decimals: 1250 / 100 = 12.5, negated last.
  const double valor = static_cast<double>(entero) / kPotencias[decimales];
  return negativo ? -valor : valor;
}

}  // namespace

std::optional<double> LeerNumero(const QString& texto) {
  bool sencillo = false;
  const auto rapido = LeerNumeroSencillo(texto, sencillo);
  if (sencillo) return rapido;
  const QString t = Recortar(texto);
  if (t.isEmpty()) return std::nullopt;
  int i = 0;
  const qsizetype n = t.size();
  if (t[i] == u'+' || t[i] == u'-') ++i;
  int digitos = 0;
  while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
    ++i;
    ++digitos;
  }
  if (i < n && t[i] == u'.') {
    ++i;
    while (i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9') {
      ++i;
      ++digitos;
    }
  }
  if (digitos == 0) return std::nullopt;
  if (i < n && (t[i] == u'e' || t[i] == u'E')) {
    int j = i + 1;
    if (j < n && (t[j] == u'+' || t[j] == u'-')) ++j;
    int exp = 0;
    while (j < n && t[j].unicode() >= '0' && t[j].unicode() <= '9') {
      ++j;
      ++exp;
    }
    if (exp == 0) return std::nullopt;
    i = j;
  }
  if (i != n) return std::nullopt;
  bool ok = false;
  const double d = t.toDouble(&ok);  // QString::toDouble always uses the C locale
  // A well-formed number too large for a double, such as 1e999, gives no number either.
  if (!ok || !std::isfinite(d)) return std::nullopt;
  return d;
}

QString TextoNumero(double numero) {
  if (numero == 0) return QStringLiteral("0");
  if (std::trunc(numero) == numero && std::fabs(numero) < 9.2e18)
    return QString::number(static_cast<qint64>(numero));
  // 123.456 has 3 whole digits, so 12 decimals are written and the trailing zeros dropped; below 1
  // the count is held at 1.
  const int enteros = std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(numero)))) + 1);
  QString s = QString::number(numero, 'f', std::max(0, 15 - enteros));
  // Without a point the zeros belong to the number, as in 1e19, and must stay.
  if (s.contains(u'.')) {
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
  }
  // A tiny negative such as -1e-20 prints as all zeros and would keep its sign.
  if (s == QStringLiteral("-0")) s = QStringLiteral("0");
  return s;
}

// nearbyint follows the current rounding mode; the default one takes 2.5 to 2 and 3.5 to 4.
double RedondeoBancario(double numero) { return std::nearbyint(numero); }

double RedondearCentesimas(double importe) {
  // Amounts arrive as hundredths already; the rounding removes any binary
  // fraction left by a division or a typed decimal.
  return std::nearbyint(importe);
}

int16_t AEntero16(double numero) {
  const double r = RedondeoBancario(numero);
  // The test is negated so that NaN fails too. 32767.4 rounds to 32767 and passes; 32767.5 becomes
  // 32768 and overflows.
  if (!(r >= -32768.0 && r <= 32767.0)) LanzarFallo(FalloDesbordamiento);
  return static_cast<int16_t>(r);
}

int32_t AEntero32(double numero) {
  const double r = RedondeoBancario(numero);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) LanzarFallo(FalloDesbordamiento);
  return static_cast<int32_t>(r);
}

int64_t AEntero64(double numero) {
  const double r = RedondeoBancario(numero);
  // The upper bound is 2^63, one past the largest int64_t, so it is excluded; the lower bound fits
  // exactly.
  if (!(r >= -9.2233720368547758e18 && r < 9.2233720368547758e18)) LanzarFallo(FalloDesbordamiento);
  return static_cast<int64_t>(r);
}

double CDbl(const Valor& v) { return v.Real(); }
int16_t CInt(const Valor& v) { return v.Entero16(); }
int32_t CLng(const Valor& v) { return v.Entero32(); }
int64_t CLngLng(const Valor& v) { return v.Entero64(); }
QString CStr(const Valor& v) { return v.Texto(); }

QString Recortar(const QString& texto) { return RecortarIzquierda(RecortarDerecha(texto)); }

QString RecortarDerecha(const QString& texto) {
  qsizetype fin = texto.size();
  while (fin > 0 && texto[fin - 1] == u' ') --fin;
  return texto.left(fin);
}

QString RecortarIzquierda(const QString& texto) {
  qsizetype inicio = 0;
  while (inicio < texto.size() && texto[inicio] == u' ') ++inicio;
  return texto.mid(inicio);
}

}  // namespace Kendrum
