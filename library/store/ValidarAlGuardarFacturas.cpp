// Own-data checks on save of issued (E, F) and received (R, S) invoices.
#include "library/store/BuffersDeclarado.h"
#include "library/store/LecturaBuffer.h"
#include "library/store/cTDpfe.h"
#include "library/store/cTDpfr.h"

namespace Kendrum {

using namespace Almacen;

namespace {

// Means of collection or payment that need an account.
bool ConCuenta(const QString& medio) { return EsUnoDe(medio, {u"C", u"T", u"O"}); }

}  // namespace

// Failures accumulate in `errores`; only a return month before 201201 ends the checks early, after
// the collection and register fields have been tested.
void cTDpfe::Validar(const Matriz& b, Matriz& errores) const {
  namespace S = SlotGuardarFE;
  auto anadir = [&](int16_t campo, int16_t codigo) { AnadirErrorControl(errores, campo, codigo); };

  // Collection data belongs to cash keys only, whatever the exercise.
  const bool clave = ClaveCobroPago(b);
  // A blank slot reads as 0, so the `== 0` tests below cover both a missing and a zero value; text
  // that is not a number raises the conversion fault here.
  const double fmc = Numero(b, S::FMC);
  const double ic = Numero(b, S::IC);
  const QString mc = Texto(b, S::MC);
  const bool mcEnBlanco = EnBlanco(b, S::MC);
  const bool cuentaEnBlanco = EnBlanco(b, S::MC_CC);
  // FMC, IC and MC follow one pattern: a cash key requires the field, each with its own code, and
  // any other key forbids it with the shared code 129.
  if (clave && fmc == 0)
    anadir(20, 113);
  else if (!clave && fmc > 0)
    anadir(20, 129);
  if (clave && ic == 0)
    anadir(20, 112);
  else if (!clave && ic > 0)
    anadir(20, 129);
  if (clave && mcEnBlanco)
    anadir(20, 114);
  else if (!clave && !mcEnBlanco)
    anadir(20, 129);
  if (clave && ConCuenta(mc) && cuentaEnBlanco) anadir(20, 110);
  // The last alternative covers what the three tests above let through: an MC of blanks only, such
  // as " ", beside a filled account. It is not empty, yet ConCuenta does not match it.
  if (!clave &&
      (!mcEnBlanco || fmc > 0 || ic > 0 || (!cuentaEnBlanco && !mc.isEmpty() && !ConCuenta(mc))))
    anadir(20, 129);
  // Applies with or without a cash key: an account needs a means of collection beside it.
  if (mcEnBlanco && !cuentaEnBlanco) anadir(21, 111);

  if (!Numerico(b, S::NOFAC)) anadir(20, 47);
  if (!Numerico(b, S::NOREG)) anadir(21, 48);
  if (!Numerico(b, S::TRE))
    anadir(22, 50);
  else if (Numero(b, S::TRE) > 10000)
    anadir(22, 87);
  if (!Numerico(b, S::CRE)) anadir(23, 51);

  // The property and cash fields exist from exercise 2012.
  if (MesDeclaracion(b) < 201201) return;
  const double ipm = Numero(b, S::IPM);
  const double ejercicioMetalico = Numero(b, S::EJERMET);
  // A zero FDE is accepted when IPM is filled.
  if (Numero(b, SlotGuardar::FDE) == 0 && ipm == 0) anadir(24, 73);
  if (Numero(b, S::SDI) == 0 && !Texto(b, S::REFCAT).isEmpty()) anadir(25, 107);
  // EJERMET and IPM go together: 2012 with 0 reports 103, and 0 with 500 reports 106.
  if (ejercicioMetalico > 0 && ipm == 0) anadir(26, 103);
  if (ejercicioMetalico == 0 && ipm > 0) anadir(27, 106);
  if (ejercicioMetalico > 0 && ipm > 0) {
    // For a return of exercise 2014, EJERMET may be 2012 to 2014; 2011 or 2015 reports 104.
    if (ejercicioMetalico < 2012 || ejercicioMetalico > Numero(b, SlotGuardar::Ejercicio))
      anadir(28, 104);
    // A record with both EJERMET and IPM may not carry ordinary operation data as well: a BIMP of
    // 100 is enough to report 105.
    const bool datosOperacion =
        !Texto(b, SlotGuardar::CDO).isEmpty() || Numero(b, SlotGuardar::FDO) > 0 ||
        Numero(b, SlotGuardar::TIPOIMP) > 0 || Numero(b, SlotGuardar::BIMP) > 0 ||
        Numero(b, SlotGuardar::CUOTA) > 0 || Numero(b, SlotGuardar::IMPTF) > 0 ||
        Numero(b, SlotGuardar::BASEIMPCOSTE) > 0 || !Texto(b, SlotGuardar::IDFACTURA).isEmpty() ||
        !Texto(b, SlotGuardar::NODEREG).isEmpty();
    if (datosOperacion) anadir(29, 105);
  }
}

void cTDpfr::Validar(const Matriz& b, Matriz& errores) const {
  namespace S = SlotGuardarFR;
  auto anadir = [&](int16_t campo, int16_t codigo) { AnadirErrorControl(errores, campo, codigo); };

  // Unlike in cTDpfe, a zero FDE is an error for every return month and no other field makes up
  // for it.
  if (Numero(b, SlotGuardar::FDE) == 0) anadir(24, 73);

  // Payment data belongs to cash keys only, whatever the exercise.
  const bool clave = ClaveCobroPago(b);
  const double fmp = Numero(b, S::FMP);
  const double ip = Numero(b, S::IP);
  const QString mp = Texto(b, S::MP);
  const bool mpEnBlanco = EnBlanco(b, S::MP);
  const bool cuentaEnBlanco = EnBlanco(b, S::MP_CC);
  // Same pattern as the collection fields of cTDpfe, with 128 as the shared code: without a cash
  // key, filled FMP, IP and MP add it three times.
  if (clave && fmp == 0)
    anadir(20, 118);
  else if (!clave && fmp > 0)
    anadir(20, 128);
  if (clave && ip == 0)
    anadir(20, 117);
  else if (!clave && ip > 0)
    anadir(20, 128);
  if (clave && mpEnBlanco)
    anadir(20, 119);
  else if (!clave && !mpEnBlanco)
    anadir(20, 128);
  if (clave && ConCuenta(mp) && cuentaEnBlanco) anadir(20, 115);
  if (mpEnBlanco && !cuentaEnBlanco) anadir(21, 116);

  if (!Numerico(b, S::NOFAC)) anadir(20, 47);
  if (!Numerico(b, S::NOREG)) anadir(21, 48);
  if (!Numerico(b, S::CD)) anadir(22, 49);
}

}  // namespace Kendrum
