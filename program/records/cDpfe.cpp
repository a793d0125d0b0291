/*
 * Holds the own data of books E and F and moves it to and from the store. Loading finds the row by
 * the key in objDeclarado; saving appends to the buffer that cDeclarado has begun.
 */
#include "program/records/cDpfe.h"

#include "library/data/Conversiones.h"
#include "library/store/BuffersDeclarado.h"
#include "program/records/AlmacenDeclarados.h"
#include "program/records/ConversionesCampos.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"

using Kendrum::Valor;

void cDpfe::InicializarTodo() { *this = cDpfe(); }

void cDpfe::InicializarCobro() {
  MC.clear();
  MC_CC.clear();
  FMC = 0;
  IC_ = 0;
}

void cDpfe::CargarDPFE() {
  const Valor fila = AlmacenDeclarados()->CargarDpfe(objDeclarado().CSDO);
  if (fila.EsNulo()) return;
  const Kendrum::Matriz& f = fila.matriz();
  namespace C = Kendrum::SlotCargarFE;
  // A conversion that throws midway loses only this local copy.
  cDpfe leido;
  leido.NOFAC = Kendrum::CLng(f(C::NOFAC));
  leido.NOREG = Kendrum::CInt(f(C::NOREG));
  leido.IIA = Kendrum::CStr(f(C::IIA));
  leido.IFR = Kendrum::CStr(f(C::IFR));
  // The private fields are set directly because the row already holds hundredths; setTRE would
  // scale the value again.
  leido.TRE_ = AReal32(f(C::TRE));
  leido.CRE_ = Kendrum::CDbl(f(C::CRE));
  leido.SDI = AReal32(f(C::SDI));
  leido.REFCAT = Kendrum::CStr(f(C::REFCAT));
  leido.IPM_ = Kendrum::CDbl(f(C::IPM));
  leido.EJERMET = Kendrum::CLng(f(C::EJERMET));
  leido.IPPTDI_ = Kendrum::CDbl(f(C::IPPTDI));
  leido.MC = Kendrum::CStr(f(C::MC));
  leido.MC_CC = Kendrum::CStr(f(C::MC_CC));
  leido.FMC = Kendrum::CLng(f(C::FMC));
  leido.IC_ = Kendrum::CDbl(f(C::IC));
  leido.MAR = Kendrum::CStr(f(C::MAR));
  *this = leido;
}

void cDpfe::GuardarDPfe(Kendrum::Matriz& buffer) const {
  const int u = AmpliarBuffer(buffer, 16);
  int i = u;
  // Slots are filled in this order, which differs from that of the fields: FMC and IC_ precede MC
  // and MC_CC. Adding a value also means raising the 16 above.
  for (Valor v : {Valor(NOFAC), Valor(NOREG), Valor(IIA), Valor(IFR), Valor(double{TRE_}),
                  Valor(CRE_), Valor(double{SDI}), Valor(REFCAT), Valor(IPM_), Valor(EJERMET),
                  Valor(IPPTDI_), Valor(FMC), Valor(IC_), Valor(MC), Valor(MC_CC), Valor(MAR)})
    buffer(i++) = std::move(v);
}
