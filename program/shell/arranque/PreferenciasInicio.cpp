/*
 * Loads the start-up preferences in two steps: reading fills a plain struct through static calls,
 * so a worker thread can do it, and applying copies that struct into the shared models.
 */
#include "program/shell/arranque/PreferenciasInicio.h"

#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/cGeneral.h"

PreferenciasInicio LeerPreferenciasInicio() {
  PreferenciasInicio p;
  p.urlAct = cActOnline::URLActGuardada(p.falloUrlAct);
  bool legible = true;
  p.idioma = cGeneral::IdiomaGuardado(legible);
  // An unreadable language is not written back, or the default standing in for it would overwrite
  // the stored value.
  if (legible) cGeneral::ModificarIdioma(p.idioma);
  p.actOnline = cActOnline::ActOnlineGuardado();
  return p;
}

void AplicarPreferencias(const PreferenciasInicio& preferencias) {
  cActOnline& act = objActOnline();
  act.URLAct = preferencias.urlAct;
  act.FalloURLAct = preferencias.falloUrlAct;
  objGeneral().AsumirIdioma(preferencias.idioma);
  act.ActOnline = preferencias.actOnline;
}
