/*
 * Holds the shared cGeneral in a function-local static, built on the first call.
 */
#include "program/shell/ModelosCompartidos.h"

#include "program/shell/cGeneral.h"

cGeneral& objGeneral() {
  static cGeneral instancia;
  return instancia;
}
