/*
 * Holds the single print state, created on first use and never destroyed.
 */
#include "program/output/ModelosImpresion.h"

#include "program/output/cImprGrabar.h"

cImprGrabar& objImprGrabar() {
  static auto* modelo = new cImprGrabar;
  return *modelo;
}
