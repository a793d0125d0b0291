/*
 * Builds one fixed-width record by appending fields from left to right. Each writer first pads the
 * text with blanks up to its field, then appends the value; the numeric ones finish by checking
 * that it did not run past the field's width. Terminar brings the record to its full length.
 */
#include "program/output/LineaSoporte.h"

#include <optional>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/output/CamposSoporte.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

using CamposSoporte::AnadirNumero;
using CamposSoporte::AnadirTexto;

// The name travels with the place so that an overflow fault can say which field it was.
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
  // Eighteen digits always fit in 64 bits, so the loop cannot overflow. A lone "-" is not a number
  // here.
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
  // Cells the exact reading refuses, such as one of 19 digits, are read as a general number and
  // rounded; text that gives no number counts as 0.
  return CamposSoporte::Redondear(Kendrum::LeerNumero(celda).value_or(0));
}

void LineaSoporte::Empezar(const CampoSoporte& campo) {
  // The builders write their fields in the order of the record.
  Q_ASSERT(texto_.size() < campo.lugar.posicion);
  // Positions count from 1: for a field at 10, a text of 5 characters grows to 9.
  if (texto_.size() < campo.lugar.posicion - 1) texto_.resize(campo.lugar.posicion - 1, u' ');
}

void LineaSoporte::Comprobar(const CampoSoporte& campo) {
  const qsizetype inicio = campo.lugar.posicion - 1;
  // Measures from the field's start to the end of the text, so it must run before another field is
  // added. At position 10 with width 3, a text of 13 characters holds 4 and is a fault.
  if (texto_.size() - inicio <= campo.lugar.longitud) return;
  const QString valor = texto_.mid(inicio);
  throw Kendrum::Fallo(Kendrum::FalloDesbordamiento, kOrigenVertalo,
                       TablaCadenas::Texto(BaseIdioma + 540)
                           .arg(valor, QString::fromUtf16(campo.nombre))
                           .arg(campo.lugar.longitud));
}

void LineaSoporte::Texto(const CampoSoporte& campo, QStringView valor, QChar relleno) {
  Empezar(campo);
  AnadirTexto(texto_, valor, campo.lugar.longitud, relleno);
}

void LineaSoporte::Numero(const CampoSoporte& campo, int64_t valor) {
  Empezar(campo);
  AnadirNumero(texto_, valor, campo.lugar.longitud, u'0');
  Comprobar(campo);
}

void LineaSoporte::Cifras(const CampoSoporte& campo, QStringView cifras) {
  Empezar(campo);
  // Fills with zeros on the left: "123" in a width of 9 gets six of them.
  if (cifras.size() < campo.lugar.longitud)
    texto_.resize(texto_.size() + campo.lugar.longitud - cifras.size(), u'0');
  texto_.append(cifras);
  Comprobar(campo);
}

void LineaSoporte::Importe(const CampoSoporte& campo, int64_t valor) {
  // The sign is dropped, not written.
  Numero(campo, valor < 0 ? -valor : valor);
}

void LineaSoporte::ImporteConSigno(const CampoSoporte& campo, int64_t valor, QChar relleno) {
  Empezar(campo);
  // The sign takes the first place of the field, leaving one digit fewer: -1250 in a width of 12
  // is "N" and 11 digits.
  texto_.append(valor < 0 ? QChar(u'N') : relleno);
  AnadirNumero(texto_, valor < 0 ? -valor : valor, campo.lugar.longitud - 1, u'0');
  Comprobar(campo);
}

QString LineaSoporte::Terminar() {
  // Also cuts a longer text. The text is not emptied, so the next record needs a fresh one.
  texto_.resize(kLongitudRegistro, u' ');
  return texto_;
}
