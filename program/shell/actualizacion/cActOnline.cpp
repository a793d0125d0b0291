/*
 * Moves the update settings between the shared object and the databases through a cDatosGenerales
 * created for each operation. The service address is read from the database at RutaMdbLec, while
 * the ActOnline preference is read from and written to the one at RutaMdbMod. The path has to be
 * set on the new object before it is used.
 */
#include "program/shell/actualizacion/cActOnline.h"

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/preferencias/LecturaPreferencia.h"

namespace {

std::unique_ptr<Kendrum::cDatosGenerales> DatosGenerales() {
  return Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
      QStringLiteral("Kendrum.cDatosGenerales"));
}

}  // namespace

// Leaves the fault in FalloURLAct, which ComprobarActualizacion tests before it uses URLAct.
void cActOnline::ObtenerURLAct() { URLAct = URLActGuardada(FalloURLAct); }

QString cActOnline::URLActGuardada(std::optional<Kendrum::Fallo>& fallo) {
  auto datos = DatosGenerales();
  datos->mdblec = RutaMdbLec;
  std::optional<Kendrum::Fallo> ilegible;
  auto url = LeerPreferencia<QString>([&] { return datos->ObtenerURLAct(); }, {}, ilegible);
  // Clears a fault left by an earlier read, so that a good read ends with `fallo` empty.
  fallo.reset();
  // Reference data comes with the program: an address that is not text
  // has no default, its file is damaged.
  if (ilegible)
    fallo = Kendrum::Fallo(Kendrum::FalloBaseDatos, kOrigenVertalo,
                           QStringLiteral("'%1': TGENERAL.URLAct: %2")
                               .arg(RutaMdbLec, ilegible->Descripcion().trimmed()))
                .ConBaseDatos(RutaMdbLec);
  return url;
}

void cActOnline::GuardarActOnline() {
  auto datos = DatosGenerales();
  datos->mdbmod = RutaMdbMod;
  datos->GuardarActOnline(ActOnline);
}

void cActOnline::LeerActOnline() { ActOnline = ActOnlineGuardado(); }

int16_t cActOnline::ActOnlineGuardado() {
  auto datos = DatosGenerales();
  datos->mdbmod = RutaMdbMod;
  std::optional<Kendrum::Fallo> ilegible;
  // The default is 0. Unlike URLActGuardada, a fault left in `ilegible` is dropped here and the
  // caller sees only the number.
  return LeerPreferencia<int16_t>([&] { return datos->ObtenerActOnline(); }, 0, ilegible);
}
