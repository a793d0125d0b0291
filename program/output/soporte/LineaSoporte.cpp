/*
 * Places values in the fixed fields of a record buffer that the caller owns. The constructor
 * blanks the record, and each writer then fills its whole field at the address given by En. Text
 * is cut to the width, while a number that does not fit ends in Desbordado. Cells first try
 * CifrasDeCelda, a direct copy, and only the rest are parsed by NumeroCelda and written as
 * numbers.
 */
#include "program/output/soporte/LineaSoporte.h"

#include <algorithm>
#include <optional>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/output/soporte/CamposSoporte.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/Relanzar.h"

CampoSoporte CampoDeclarante(const char16_t* nombre) {
  return {nombre, Kendrum::Importacion::PosicionDeclarante(nombre)};
}

CampoSoporte CampoDeclarado(const char16_t* nombre) {
  return {nombre, Kendrum::Importacion::PosicionDeclarado(nombre)};
}

namespace {

// Digits with an optional "-" ahead, at most 18 of them: the usual cell, read
// exactly (counts have 18 digits) and at once (every record has many).
std::optional<int64_t> Entero(QStringView celda) {
  const bool negativo = !celda.isEmpty() && celda.front() == u'-';
  const QStringView cifras = negativo ? celda.sliced(1) : celda;
  // Eighteen digits stay below the int64_t limit, so the loop cannot overflow. A lone "-" has no
  // digits and is refused too.
  if (cifras.isEmpty() || cifras.size() > 18) return std::nullopt;
  int64_t n = 0;
  for (QChar c : cifras) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c.unicode() - u'0');
  }
  return negativo ? -n : n;
}

}  // namespace

int64_t NumeroCelda(const QString& celda) {
  if (celda.isEmpty()) return 0;
  if (const auto n = Entero(celda)) return *n;
  // Reached by cells that Entero refuses, such as fractions or more than 18 digits.
  return CamposSoporte::Redondear(Kendrum::LeerNumero(celda).value_or(0));
}

namespace {

[[noreturn]] void Desbordado(const CampoSoporte& campo, const QString& valor) {
  throw Kendrum::Fallo(
      Kendrum::FalloDesbordamiento, kOrigenVertalo,
      Texto(540).arg(valor, QString::fromUtf16(campo.nombre)).arg(campo.lugar.longitud));
}

// The digits of a number that did not fit, for the message.
QString TextoEntero(int64_t valor) {
  // Width 0 asks for the length without padding, so the text has exactly the room the digits need.
  QString texto(CamposSoporte::LongitudNumero(valor, 0), Qt::Uninitialized);
  CamposSoporte::EscribirNumero(texto.data(), valor, 0, u'0');
  return texto;
}

// A cell of plain digits that fits `ancho`, or an empty cell, written as its
// number would be: zero-padded on the left. False for any other cell.
bool CifrasDeCelda(char* destino, QStringView celda, int ancho) {
  const qsizetype n = celda.size();
  // A longer cell may still fit once read as a number, for example one with many leading zeros, so
  // this is not yet a fault.
  if (n > ancho) return false;
  const char16_t* unidades = celda.utf16();
  char* cifras = destino + ancho - n;
  for (qsizetype k = 0; k < n; ++k) {
    // Earlier digits may already be in the field; the caller's number path then overwrites the
    // whole field or raises a fault.
    if (unidades[k] < u'0' || unidades[k] > u'9') return false;
    cifras[k] = static_cast<char>(unidades[k]);
  }
  // With "1250" in a width of 8, the digits sit at offsets 4 to 7 and this fills 0 to 3, giving
  // 00001250. An empty cell becomes all zeros.
  std::fill(destino, cifras, '0');
  return true;
}

}  // namespace

LineaSoporte::LineaSoporte(char* destino) : datos_(destino) {
  std::fill_n(datos_, kLongitudRegistro, ' ');
}

bool LineaSoporte::NumeroEn(char* destino, int64_t valor, int ancho) {
  // The length is tested before writing, so a number that is too wide never spills into the next
  // field.
  if (CamposSoporte::LongitudNumero(valor, ancho) > ancho) return false;
  CamposSoporte::EscribirNumero(destino, valor, ancho, '0');
  return true;
}

void LineaSoporte::Texto(const CampoSoporte& campo, QStringView valor) {
  const int ancho = campo.lugar.longitud;
  char* destino = En(campo);
  const qsizetype escritos = EscribirWindows1252(destino, valor, ancho);
  std::fill(destino + escritos, destino + ancho, ' ');
}

void LineaSoporte::Numero(const CampoSoporte& campo, int64_t valor) {
  if (!NumeroEn(En(campo), valor, campo.lugar.longitud)) Desbordado(campo, TextoEntero(valor));
}

// The characters are not checked here, so the caller must pass digits only. Too many of them is a
// fault, not a cut as in Texto.
void LineaSoporte::Cifras(const CampoSoporte& campo, QStringView cifras) {
  const int ancho = campo.lugar.longitud;
  if (cifras.size() > ancho) Desbordado(campo, cifras.toString());
  char* destino = En(campo);
  const qsizetype ceros = ancho - cifras.size();
  std::fill_n(destino, ceros, '0');
  EscribirWindows1252(destino + ceros, cifras, cifras.size());
}

void LineaSoporte::Importe(const CampoSoporte& campo, int64_t valor) {
  // The sign is dropped: -500 and 500 give the same field.
  Numero(campo, valor < 0 ? -valor : valor);
}

void LineaSoporte::ImporteConSigno(const CampoSoporte& campo, int64_t valor, char relleno) {
  const char signo = valor < 0 ? 'N' : relleno;
  const int64_t absoluto = valor < 0 ? -valor : valor;
  char* destino = En(campo);
  // One position is kept for the sign: in a field of 13, -1250 becomes "N" and 000000001250.
  if (!NumeroEn(destino + 1, absoluto, campo.lugar.longitud - 1))
    Desbordado(campo, QLatin1Char(signo) + TextoEntero(absoluto));
  *destino = signo;
}

void LineaSoporte::Numero(const CampoSoporte& campo, const QString& celda) {
  if (!CifrasDeCelda(En(campo), celda, campo.lugar.longitud)) Numero(campo, NumeroCelda(celda));
}

void LineaSoporte::Importe(const CampoSoporte& campo, const QString& celda) {
  if (!CifrasDeCelda(En(campo), celda, campo.lugar.longitud)) Importe(campo, NumeroCelda(celda));
}

void LineaSoporte::ImporteConSigno(const CampoSoporte& campo, const QString& celda, char relleno) {
  char* destino = En(campo);
  // A cell with "-" fails the digit test, so this branch only sees values not below zero and the
  // filler is the right sign.
  if (CifrasDeCelda(destino + 1, celda, campo.lugar.longitud - 1))
    *destino = relleno;
  else
    ImporteConSigno(campo, NumeroCelda(celda), relleno);
}
