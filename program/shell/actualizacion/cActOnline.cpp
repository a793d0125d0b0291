#include "program/shell/actualizacion/cActOnline.h"

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/shell/arranque/Globales.h"

namespace {

std::unique_ptr<Kendrum::cDatosGenerales> DatosGenerales() {
  return Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
      QStringLiteral("Kendrum.cDatosGenerales"));
}

}  // namespace

void cActOnline::ObtenerURLAct() {
  auto datos = DatosGenerales();
  datos->mdblec = RutaMdbLec;
  URLAct = datos->ObtenerURLAct();
}

void cActOnline::GuardarActOnline() {
  auto datos = DatosGenerales();
  datos->mdbmod = RutaMdbMod;
  datos->GuardarActOnline(ActOnline);
}

void cActOnline::LeerActOnline() {
  auto datos = DatosGenerales();
  datos->mdbmod = RutaMdbMod;
  ActOnline = datos->ObtenerActOnline();
}
