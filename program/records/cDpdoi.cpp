/*
 * Carries the own data of book U between its fields and the store. Saving writes by position after
 * the common slots, while loading reads by named slot, using the key in objDeclarado.
 */
#include "program/records/cDpdoi.h"

#include "library/data/Conversiones.h"
#include "library/store/BuffersDeclarado.h"
#include "program/records/AlmacenDeclarados.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"

using Kendrum::Valor;

void cDpdoi::Inicializar() { *this = cDpdoi(); }

void cDpdoi::GuardarDPDOI(Kendrum::Matriz& buffer) const {
  int i = AmpliarBuffer(buffer, 9);
  // The order of this list is the slot layout, and its length must equal the 9 slots added above.
  for (Valor v : {Valor(TOI), Valor(CD), Valor(CEM), Valor(PDE), Valor(DESBIEN), Valor(DOI),
                  Valor(POI), Valor(CP), Valor(OFOD)})
    buffer(i++) = std::move(v);
}

void cDpdoi::CargarDPDOI() {
  const Valor fila = AlmacenDeclarados()->CargarDpdoi(objDeclarado().CSDO);
  if (fila.EsNulo()) return;
  const Kendrum::Matriz& f = fila.matriz();
  namespace C = Kendrum::SlotCargarDOI;
  // Filled apart and copied at the end, so a value that fails to convert changes no field.
  cDpdoi leido;
  leido.TOI = Kendrum::CStr(f(C::TOI));
  leido.CD = Kendrum::CStr(f(C::CD));
  leido.CEM = Kendrum::CStr(f(C::CEM));
  leido.PDE = Kendrum::CInt(f(C::PDE));
  leido.DESBIEN = Kendrum::CStr(f(C::DESBIEN));
  leido.DOI = Kendrum::CStr(f(C::DOI));
  leido.POI = Kendrum::CStr(f(C::POI));
  leido.CP = Kendrum::CStr(f(C::CP));
  leido.OFOD = Kendrum::CStr(f(C::OFOD));
  *this = leido;
}
