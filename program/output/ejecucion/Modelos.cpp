#include "program/output/ejecucion/Modelos.h"

#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/ventanas/RegistroModelos.h"

cImportacion& objImportacion() {
  static auto* instancia = new cImportacion;
  return *instancia;
}

VERTALO_REGISTRAR_MODELO("objImportacion", []() -> QObject* { return &objImportacion(); })
