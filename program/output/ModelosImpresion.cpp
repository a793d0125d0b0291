#include "program/output/ModelosImpresion.h"

#include "program/output/cImprGrabar.h"
#include "program/shell/ventanas/RegistroModelos.h"

cImprGrabar& objImprGrabar() {
  static auto* modelo = new cImprGrabar;
  return *modelo;
}

VERTALO_REGISTRAR_MODELO("objImprGrabar", []() -> QObject* { return &objImprGrabar(); })
