#include "program/output/soporte/ModelosImpresion.h"

#include "program/output/soporte/cImprGrabar.h"

cImprGrabar& objImprGrabar() {
  static auto* modelo = new cImprGrabar;
  return *modelo;
}
