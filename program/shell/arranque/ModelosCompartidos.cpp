/*
 * Hands out the shared models as function-local statics. The language makes their first
 * construction thread-safe, but not later access to their members.
 */
#include "program/shell/arranque/ModelosCompartidos.h"

#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/cSelFichero.h"

cGeneral& objGeneral() {
  static cGeneral instancia;
  return instancia;
}

cActOnline& objActOnline() {
  static cActOnline instancia;
  return instancia;
}

cSelFichero& objSelFichero() {
  static cSelFichero instancia;
  return instancia;
}
