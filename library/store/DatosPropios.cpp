/*
 * Turns a book letter into the matching own-data object, save-form reader or table statements, and
 * runs the deletes that span the four tables. Each book's reader converts its slots into a fresh
 * object and returns it as a cTDatosPropios, so the caller need not know which table lies behind
 * it. The letters are tested separately in NuevosDatosPropios, SentenciasDeLibro and
 * DatosPropiosDeBuffer, which must agree, or one book would be routed to different tables. The
 * deletes ignore the book and walk kTablas instead.
 */
#include "library/store/DatosPropios.h"

#include <cmath>
#include <limits>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cTDpbi.h"
#include "library/store/cTDpdoi.h"
#include "library/store/cTDpfe.h"
#include "library/store/cTDpfr.h"

namespace Kendrum {

namespace {

// Exercise from which the property and cash fields of issued invoices exist,
// and from which the collection and payment data of the cash criterion do.
constexpr int16_t kEjercicioInmuebles = 2012;
constexpr int16_t kEjercicioCriterioCaja = 2014;

// Rounding comes after the conversion to double: 12.346 in the form becomes 12.35.
double Importe(const Matriz& b, int slot) { return RedondearCentesimas(CDbl(b(slot))); }

float Real4(const Matriz& b, int slot) {
  const double d = CDbl(b(slot));
  // Checked before the cast because a double beyond float's range has no defined conversion: 1e39
  // raises the overflow fault, while 1e38 passes with float precision.
  if (std::fabs(d) > std::numeric_limits<float>::max()) LanzarFallo(FalloDesbordamiento);
  return static_cast<float>(d);
}

std::unique_ptr<cTDatosPropios> Emitidas(const Matriz& b, int16_t ejercicio) {
  namespace S = SlotGuardarFE;
  auto d = std::make_unique<cTDpfe>();
  d->NOFAC = CLng(b(S::NOFAC));
  d->NOREG = CInt(b(S::NOREG));
  d->IIA = CStr(b(S::IIA));
  d->IFR = CStr(b(S::IFR));
  d->TRE = CLng(b(S::TRE));
  d->CRE = Importe(b, S::CRE);
  // The two thresholds add up: 2011 skips both blocks, 2013 fills this one alone and 2014 fills
  // both.
  if (ejercicio >= kEjercicioInmuebles) {
    d->SDI = Real4(b, S::SDI);
    d->REFCAT = CStr(b(S::REFCAT));
    d->IPM = Importe(b, S::IPM);
    d->EJERMET = CLng(b(S::EJERMET));
    d->IPPTDI = Importe(b, S::IPPTDI);
  }
  if (ejercicio >= kEjercicioCriterioCaja) {
    d->FMC = CLng(b(S::FMC));
    d->IC = Importe(b, S::IC);
    d->MC = CStr(b(S::MC));
    d->MC_CC = CStr(b(S::MC_CC));
    d->MAR = CStr(b(S::MAR));
  }
  return d;
}

std::unique_ptr<cTDatosPropios> Recibidas(const Matriz& b, int16_t ejercicio) {
  namespace S = SlotGuardarFR;
  auto d = std::make_unique<cTDpfr>();
  // Converted with CLngLng, where Emitidas uses CLng, so this number may exceed 32 bits.
  d->NOFAC = CLngLng(b(S::NOFAC));
  d->NOREG = CInt(b(S::NOREG));
  d->IIA = CStr(b(S::IIA));
  d->CD = Importe(b, S::CD);
  if (ejercicio >= kEjercicioCriterioCaja) {
    d->FMP = CLng(b(S::FMP));
    d->IP = Importe(b, S::IP);
    d->MP = CStr(b(S::MP));
    d->MP_CC = CStr(b(S::MP_CC));
    d->MAR = CStr(b(S::MAR));
  }
  return d;
}

std::unique_ptr<cTDatosPropios> BienesInversion(const Matriz& b) {
  namespace S = SlotGuardarBI;
  auto d = std::make_unique<cTDpbi>();
  d->PAD = CInt(b(S::PAD));
  d->RAD = Importe(b, S::RAD);
  d->IDE = CStr(b(S::IDE));
  d->RADE = Importe(b, S::RADE);
  d->FIU = CLng(b(S::FIU));
  d->IDBIEN = CStr(b(S::IDBIEN));
  return d;
}

std::unique_ptr<cTDatosPropios> Intracomunitarias(const Matriz& b) {
  namespace S = SlotGuardarDOI;
  auto d = std::make_unique<cTDpdoi>();
  d->TOI = CStr(b(S::TOI));
  // A text here, though the CD of Recibidas is an amount.
  d->CD = CStr(b(S::CD));
  d->CEM = CStr(b(S::CEM));
  d->PDE = CInt(b(S::PDE));
  d->DESBIEN = CStr(b(S::DESBIEN));
  d->DOI = CStr(b(S::DOI));
  d->POI = CStr(b(S::POI));
  d->CP = CStr(b(S::CP));
  d->OFOD = CStr(b(S::OFOD));
  return d;
}

// The four tables in the order their rows are deleted.
const cTDatosPropios::SentenciasTabla* const kTablas[] = {&cTDpdoi::Sql(), &cTDpbi::Sql(),
                                                          &cTDpfe::Sql(), &cTDpfr::Sql()};

}  // namespace

std::unique_ptr<cTDatosPropios> NuevosDatosPropios(const QString& cdtl) {
  if (cdtl == u"U") return std::make_unique<cTDpdoi>();
  if (cdtl == u"I" || cdtl == u"J") return std::make_unique<cTDpbi>();
  if (cdtl == u"R" || cdtl == u"S") return std::make_unique<cTDpfr>();
  if (cdtl == u"E" || cdtl == u"F") return std::make_unique<cTDpfe>();
  return nullptr;
}

const cTDatosPropios::SentenciasTabla* SentenciasDeLibro(QStringView cdtl) {
  // A key that is not exactly one letter becomes u'\0' and falls to the default; the size test
  // also keeps cdtl[0] from being read on an empty view.
  switch (cdtl.size() == 1 ? cdtl[0].unicode() : u'\0') {
    case u'U':
      return &cTDpdoi::Sql();
    case u'I':
    case u'J':
      return &cTDpbi::Sql();
    case u'R':
    case u'S':
      return &cTDpfr::Sql();
    case u'E':
    case u'F':
      return &cTDpfe::Sql();
    default:
      return nullptr;
  }
}

std::span<const cTDatosPropios::SentenciasTabla* const> TablasDatosPropios() { return kTablas; }

std::unique_ptr<cTDatosPropios> DatosPropiosDeBuffer(const QString& cdtl, const Matriz& buffer,
                                                     int16_t ejercicio) {
  if (cdtl == u"U") return Intracomunitarias(buffer);
  if (cdtl == u"I" || cdtl == u"J") return BienesInversion(buffer);
  if (cdtl == u"R" || cdtl == u"S") return Recibidas(buffer, ejercicio);
  if (cdtl == u"E" || cdtl == u"F") return Emitidas(buffer, ejercicio);
  return nullptr;
}

void BorrarDatosPropios(int32_t csci, int32_t csdo) {
  cConexionDAO& conexion = ConexionGlobal();
  // The book is not known here, so all four tables are tried. The key is bound CSDO first, the
  // reverse of the parameters.
  for (const auto* tabla : kTablas) conexion.execute(tabla->borrar, 0, {csdo, csci});
}

void BorrarDatosPropiosDeDeclaracion(int32_t csci) {
  cConexionDAO& conexion = ConexionGlobal();
  cConexionDAO::Transaccion transaccion(conexion);
  for (const auto* tabla : kTablas) conexion.execute(tabla->borrarDeclaracion, 0, {csci});
  // Reached only when all four deletes succeeded; a fault in one leaves the transaction
  // unconfirmed, so the earlier ones do not last.
  transaccion.Confirmar();
}

void EliminarDeclarados(int32_t csci) {
  ConexionGlobal().execute(QStringLiteral("DELETE FROM tOperadores WHERE CSCI = ?"), 0, {csci});
}

bool DuplicarDatosPropios(int32_t csciNueva, int32_t csciOrigen, int32_t csdoOrigen,
                          int32_t csdoNuevo, const QString& cdtl) {
  const auto datos = NuevosDatosPropios(cdtl);
  // A book without own data gives a null object and answers false before any copy. The call passes
  // csdoNuevo ahead of csdoOrigen, the reverse of this function's own order.
  return datos && datos->DuplicarDatosPropios(csciNueva, csciOrigen, csdoNuevo, csdoOrigen);
}

}  // namespace Kendrum
