/*
 * Creates the shared run state on demand.
 */
#include "program/output/ejecucion/Modelos.h"

#include "program/output/ejecucion/cImportacion.h"

cImportacion& objImportacion() {
  // Never deleted, so no destructor runs at exit.
  static auto* instancia = new cImportacion;
  return *instancia;
}
