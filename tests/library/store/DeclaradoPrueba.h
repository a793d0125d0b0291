#pragma once
// Save forms that pass every check on save, one per book, and readers of the
// arrays the store answers, shared by the store's tests.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "library/data/Valor.h"
#include "library/store/BuffersDeclarado.h"
#include "tests/library/data/MensajesGrabados.h"

namespace Prueba {

using Kendrum::Matriz;
using Kendrum::Valor;

// A record of book `libro` (E, F, R, S, I, J or U) for return `csci` of
// exercise `ejercicio` and period `periodo`, with no fault.
inline Matriz BufferValido(const QString& libro, int32_t csci = 1, int32_t ejercicio = 2014,
                           int16_t periodo = 3) {
  namespace S = Kendrum::SlotGuardar;
  Matriz b = Kendrum::NuevoBufferGuardarDeclarado();
  b(S::CSCI) = Valor(csci);
  b(S::CSDO) = Valor(int32_t{0});
  b(S::NIF) = Valor("12345678Z");
  b(S::NREP) = Valor("");
  b(S::NOMBRE) = Valor("EMPRESA DECLARADA");
  b(S::PAIS) = Valor("");
  b(S::CNIPR) = Valor(int32_t{0});
  b(S::NIFDPR) = Valor("");
  b(S::CDTL) = Valor(libro);
  b(S::CDO) = Valor("");
  b(S::FDE) = Valor(ejercicio * 10000 + 115);
  b(S::FDO) = Valor(int32_t{0});
  b(S::TIPOIMP) = Valor(int32_t{2100});
  b(S::BIMP) = Valor(100000.0);
  b(S::CUOTA) = Valor(21000.0);
  b(S::IMPTF) = Valor(121000.0);
  b(S::BASEIMPCOSTE) = Valor(0.0);
  b(S::IDFACTURA) = Valor("F-1");
  b(S::NODEREG) = Valor("");
  b(S::Ejercicio) = Valor(ejercicio);
  b(S::Periodo) = Valor(periodo);
  if (libro == u"E" || libro == u"F") {
    namespace P = Kendrum::SlotGuardarFE;
    b(P::NOFAC) = Valor(int32_t{1});
    b(P::NOREG) = Valor(int32_t{1});
    b(P::IIA) = Valor("");
    b(P::IFR) = Valor("");
    b(P::TRE) = Valor(int32_t{0});
    b(P::CRE) = Valor(0.0);
    b(P::SDI) = Valor(int32_t{0});
    b(P::REFCAT) = Valor("");
    b(P::IPM) = Valor(0.0);
    b(P::EJERMET) = Valor(int32_t{0});
    b(P::IPPTDI) = Valor(0.0);
    b(P::FMC) = Valor(int32_t{0});
    b(P::IC) = Valor(0.0);
    b(P::MC) = Valor("");
    b(P::MC_CC) = Valor("");
    b(P::MAR) = Valor("");
  } else if (libro == u"R" || libro == u"S") {
    namespace P = Kendrum::SlotGuardarFR;
    b(P::NOFAC) = Valor(int32_t{1});
    b(P::NOREG) = Valor(int32_t{1});
    b(P::IIA) = Valor("");
    b(P::CD) = Valor(21000.0);
    b(P::FMP) = Valor(int32_t{0});
    b(P::IP) = Valor(0.0);
    b(P::MP) = Valor("");
    b(P::MP_CC) = Valor("");
    b(P::MAR) = Valor("");
  } else if (libro == u"I" || libro == u"J") {
    namespace P = Kendrum::SlotGuardarBI;
    b(P::PAD) = Valor(int32_t{50});
    b(P::RAD) = Valor(0.0);
    b(P::IDE) = Valor("");
    b(P::RADE) = Valor(0.0);
    b(P::FIU) = Valor(ejercicio * 10000 + 101);
    b(P::IDBIEN) = Valor("BIEN-1");
  } else if (libro == u"U") {
    namespace P = Kendrum::SlotGuardarDOI;
    b(S::NIF) = Valor("");
    b(S::PAIS) = Valor("DE");
    b(S::CNIPR) = Valor(int32_t{2});
    b(S::NIFDPR) = Valor("DE123456789");
    b(P::TOI) = Valor("A");
    b(P::CD) = Valor("D");
    b(P::CEM) = Valor("DE");
    b(P::PDE) = Valor(int32_t{0});
    b(P::DESBIEN) = Valor("MAQUINARIA");
    b(P::DOI) = Valor("HAUPTSTRASSE 1");
    b(P::POI) = Valor("BERLIN");
    b(P::CP) = Valor("10115");
    b(P::OFOD) = Valor("");
  }
  return b;
}

// The faults of an ErroresPorControl as (field, code) pairs, in order.
inline std::vector<std::pair<int, int>> Errores(const Valor& errores) {
  const Matriz& m = errores.matriz();
  std::vector<std::pair<int, int>> pares;
  if (m(0, 0).EsVacio()) return pares;
  for (int k = 0; k <= m.UBound(2); ++k) pares.emplace_back(m(0, k).Entero32(), m(1, k).Entero32());
  return pares;
}

// A FilaResultado as the list of its texts, the empty last slot included.
inline QStringList Textos(const Valor& fila) {
  QStringList textos;
  const Matriz& m = fila.matriz();
  for (int k = m.LBound(); k <= m.UBound(); ++k) textos << m(k).Texto();
  return textos;
}

}  // namespace Prueba
