#include "program/shell/arranque/ModelosCompartidos.h"

#include "program/shell/principal/cGeneral.h"

cGeneral& objGeneral() {
  static cGeneral instancia;
  return instancia;
}
