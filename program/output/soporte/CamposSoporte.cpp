/*
 * Builds the fixed-width fields of the submission records: padded numbers, padded text, sign
 * letters and short codes. Numbers are rounded to a 64-bit whole number, measured by
 * LongitudNumero and then written by EscribirNumero into a buffer of at least that length.
 * FormatoNumero joins these steps for callers that want a text, and has a slower path for values
 * too large for 64 bits. One digit routine serves both text and byte buffers, so the two forms
 * give the same characters.
 */
#include "program/output/soporte/CamposSoporte.h"

#include <algorithm>
#include <cmath>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/validation/Lectura.h"

namespace CamposSoporte {

namespace {

// Below 2^63: every double there is a whole number that fits 64 bits.
constexpr double kLimite64 = 9223372036854775808.0;

// Unsigned, so that the lowest 64-bit value has its digits too.
uint64_t Absoluto(int64_t valor) {
  return valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
}

// Zero counts as one digit, so it is still written as "0" when the width is 0.
int NumeroCifras(uint64_t n) {
  int cifras = 1;
  for (; n >= 10; n /= 10) ++cifras;
  return cifras;
}

}  // namespace

int64_t Redondear(double valor) {
  const double redondeado = std::round(valor);
  // The comparison is negated on purpose: NaN fails every comparison, so it ends in the overflow
  // fault too and never reaches the cast, which would be undefined for it.
  if (!(std::fabs(redondeado) < kLimite64)) Kendrum::LanzarFallo(Kendrum::FalloDesbordamiento);
  return static_cast<int64_t>(redondeado);
}

int LongitudNumero(int64_t valor, int ancho) {
  // The sign comes on top of the width: -5 in width 3 is "-005", four characters.
  return (valor < 0 ? 1 : 0) + std::max(ancho, NumeroCifras(Absoluto(valor)));
}

namespace {

// Writes exactly LongitudNumero characters and no terminator; the buffer must have that room,
// since a long number is not cut to the width.
template <class Caracter>
void Digitos(Caracter* destino, int64_t valor, int ancho, Caracter relleno) {
  uint64_t resto = Absoluto(valor);
  const int cifras = NumeroCifras(resto);
  if (valor < 0) *destino++ = Caracter('-');
  for (int k = cifras; k < ancho; ++k) *destino++ = relleno;
  // `destino` now points past the sign and the padding, and the digits are filled from the right.
  // For 42 in width 5, three fillers go first, then "2" at position 1 and "4" at position 0.
  for (int k = cifras - 1; k >= 0; --k, resto /= 10)
    destino[k] = static_cast<Caracter>('0' + resto % 10);
}

void EscribirTexto(QChar* destino, QStringView texto, int ancho, QChar relleno) {
  // A longer text is cut to the width, so exactly `ancho` characters are written in either case.
  const qsizetype cabe = std::min<qsizetype>(texto.size(), ancho);
  std::copy_n(texto.data(), cabe, destino);
  std::fill(destino + cabe, destino + ancho, relleno);
}

}  // namespace

void EscribirNumero(QChar* destino, int64_t valor, int ancho, QChar relleno) {
  // A QChar is a single UTF-16 unit, so the text can be filled as char16_t by the shared template.
  Digitos(reinterpret_cast<char16_t*>(destino), valor, ancho, relleno.unicode());
}

void EscribirNumero(char* destino, int64_t valor, int ancho, char relleno) {
  Digitos(destino, valor, ancho, relleno);
}

QString FormatoNumero(double valor, int16_t ancho, QChar relleno) {
  const double redondeado = std::round(valor);
  // Values outside the 64-bit range do not raise a fault here as they do in Redondear; they go on
  // to the text conversion below.
  if (std::fabs(redondeado) < kLimite64) {
    const auto entero = static_cast<int64_t>(redondeado);
    QString texto(LongitudNumero(entero, ancho), Qt::Uninitialized);
    EscribirNumero(texto.data(), entero, ancho, relleno);
    return texto;
  }
  // Same layout as the fast path: sign, padding, digits. The padding count is held at zero when
  // the digits already exceed the width.
  const QString cifras = QString::number(std::fabs(redondeado), 'f', 0);
  return (redondeado < 0 ? QStringLiteral("-") : QString()) +
         QString(std::max<qsizetype>(ancho - cifras.size(), 0), relleno) + cifras;
}

QString FormatoImporte(double valor, int16_t ancho, QChar relleno) {
  return FormatoNumero(std::fabs(valor), ancho, relleno);
}

QString FormatoTexto(QString& texto, int16_t ancho, QChar relleno) {
  // A negative width counts as zero, which returns an empty field and also empties the caller's
  // text.
  const int16_t longitud = std::max<int16_t>(ancho, 0);
  if (texto.size() > longitud) texto.truncate(longitud);
  QString campo(longitud, Qt::Uninitialized);
  EscribirTexto(campo.data(), texto, longitud, relleno);
  return campo;
}

QString SignoImporte(double valor, int16_t tipo) {
  // Zero, negative zero and NaN are not below zero, so they carry no sign letter.
  if (!(valor < 0)) return {};
  return tipo == 0 ? QStringLiteral("N") : QStringLiteral("-");
}

Kendrum::Valor CodigoTrimestre(int16_t periodo, int16_t periodicidad) {
  // Any periodicity other than 2 returns the period number as it came, without checking its range.
  if (periodicidad != 2) return Kendrum::Valor(periodo);
  switch (periodo) {
    case 3:
      return Kendrum::Valor(QStringLiteral("1T"));
    case 6:
      return Kendrum::Valor(QStringLiteral("2T"));
    case 9:
      return Kendrum::Valor(QStringLiteral("3T"));
    case 12:
      return Kendrum::Valor(QStringLiteral("4T"));
    default:
      return Kendrum::Valor();
  }
}

QString LetraSoporte(int32_t modoPresentacion) {
  switch (modoPresentacion) {
    case 0:
      return QStringLiteral("T");
    case 1:
      return QStringLiteral("D");
    case 2:
      return QStringLiteral("C");
    default:
      return {};
  }
}

QString ImporteConSigno(const QString& importe) {
  if (importe.isEmpty()) return QStringLiteral("0");
  // Only the first character is taken off before the number is read, so "N150" gives "-150"; a
  // text already starting with "-" falls through unchanged.
  if (importe.front() == u'N' || importe.front() == u'n')
    return u'-' + Kendrum::TextoNumero(
                      Kendrum::Importacion::NumeroInicial(QStringView(importe).sliced(1)));
  return importe;
}

}  // namespace CamposSoporte
