#include "program/returns/Modelos.h"

#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/ventanas/RegistroModelos.h"

cDeclarante& objDeclarante() {
  static cDeclarante instancia;
  return instancia;
}

cListaDeclaraciones& objListaDeclaraciones() {
  static cListaDeclaraciones instancia;
  return instancia;
}

VERTALO_REGISTRAR_MODELO("objDeclarante", []() -> QObject* { return &objDeclarante(); })
VERTALO_REGISTRAR_MODELO("objListaDeclaraciones",
                         []() -> QObject* { return &objListaDeclaraciones(); })
