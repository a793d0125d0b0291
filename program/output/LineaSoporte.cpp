#include "program/output/LineaSoporte.h"

#include <cstdlib>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/output/CamposSoporte.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

using CamposSoporte::AnadirNumero;
using CamposSoporte::AnadirTexto;

CampoSoporte CampoDeclarante(const char16_t* nombre) {
  return {nombre, Kendrum::Importacion::PosicionDeclarante(nombre)};
}

CampoSoporte CampoDeclarado(const char16_t* nombre) {
  return {nombre, Kendrum::Importacion::PosicionDeclarado(nombre)};
}

int64_t NumeroCelda(const QString& celda) {
  // Whole numbers, the usual cell, are read exactly: counts have 18 digits.
  bool entero = false;
  const qlonglong n = celda.toLongLong(&entero);
  if (entero) return n;
  return CamposSoporte::Redondear(Kendrum::LeerNumero(celda).value_or(0));
}

void LineaSoporte::Empezar(const CampoSoporte& campo) {
  // The builders write their fields in the order of the record.
  Q_ASSERT(texto_.size() < campo.lugar.posicion);
  texto_.resize(campo.lugar.posicion - 1, u' ');
}

void LineaSoporte::Comprobar(const CampoSoporte& campo) {
  const qsizetype inicio = campo.lugar.posicion - 1;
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
  for (qsizetype k = cifras.size(); k < campo.lugar.longitud; ++k) texto_.append(u'0');
  texto_.append(cifras);
  Comprobar(campo);
}

void LineaSoporte::Importe(const CampoSoporte& campo, int64_t valor) {
  Numero(campo, valor < 0 ? -valor : valor);
}

void LineaSoporte::ImporteConSigno(const CampoSoporte& campo, int64_t valor, QChar relleno) {
  Empezar(campo);
  texto_.append(valor < 0 ? QChar(u'N') : relleno);
  AnadirNumero(texto_, valor < 0 ? -valor : valor, campo.lugar.longitud - 1, u'0');
  Comprobar(campo);
}

QString LineaSoporte::Terminar() {
  texto_.resize(kLongitudRegistro, u' ');
  return texto_;
}
