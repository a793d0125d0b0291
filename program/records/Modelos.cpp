/*
 * Each function keeps its model in a local static, built on the first call, so that all callers
 * get a reference to the same object.
 */
#include "program/records/Modelos.h"

#include "program/records/cDeclarado.h"
#include "program/records/cDpdoi.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/records/cdpbi.h"

cDeclarado& objDeclarado() {
  static cDeclarado instancia;
  return instancia;
}

cDpfe& objDpfe() {
  static cDpfe instancia;
  return instancia;
}

cDpfr& objDpfr() {
  static cDpfr instancia;
  return instancia;
}

cdpbi& objDpbi() {
  static cdpbi instancia;
  return instancia;
}

cDpdoi& objDpdoi() {
  static cDpdoi instancia;
  return instancia;
}
