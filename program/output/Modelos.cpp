/*
 * Holds the program's single import state, created on first use.
 */
#include "program/output/Modelos.h"

#include "program/output/cImportacion.h"

cImportacion& objImportacion() {
  static cImportacion instancia;
  return instancia;
}
