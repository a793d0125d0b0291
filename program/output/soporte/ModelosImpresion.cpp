/*
 * Holds one cImprGrabar, which it never deletes, and registers a function that returns it by name.
 */
#include "program/output/soporte/ModelosImpresion.h"

#include "program/output/soporte/cImprGrabar.h"
#include "program/shell/ventanas/RegistroModelos.h"

cImprGrabar& objImprGrabar() {
  static auto* modelo = new cImprGrabar;
  return *modelo;
}

VERTALO_REGISTRAR_MODELO("objImprGrabar", []() -> QObject* { return &objImprGrabar(); })
