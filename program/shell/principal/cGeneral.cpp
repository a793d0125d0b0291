/*
 * Moves the language code between the user database, mvarIDI, BaseIdioma and Qt's own texts.
 * LeerIdioma picks the path: a legible value goes through setIDI, which stores it before assuming
 * it, an illegible one straight to AsumirIdioma. Both database calls create their own library
 * object and give it RutaMdbMod first.
 */
#include "program/shell/principal/cGeneral.h"

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/TextosQt.h"
#include "program/shell/preferencias/LecturaPreferencia.h"

int32_t OffsetIdioma(const QString& codigo) { return codigo == QStringLiteral("E") ? 10000 : 0; }

QString cGeneral::IDI() {
  BaseIdioma = OffsetIdioma(mvarIDI);
  return mvarIDI;
}

void cGeneral::setIDI(const QString& vData) {
  // Stored first, so that a language the database refused is not kept.
  ModificarIdioma(vData);
  AsumirIdioma(vData);
}

void cGeneral::AsumirIdioma(const QString& codigo) {
  mvarIDI = codigo;
  BaseIdioma = OffsetIdioma(codigo);
  InstalarTextosQt(BaseIdioma);
}

QString cGeneral::IdiomaGuardado(bool& legible) {
  auto datos =
      Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(QStringLiteral("Kendrum.cDatosGenerales"));
  datos->mdbmod = RutaMdbMod;
  std::optional<Kendrum::Fallo> ilegible;
  // A value that cannot be read leaves its fault in ilegible and yields "C"; the flag lets the
  // caller tell this from a stored "C".
  auto idioma = LeerPreferencia<QString>([&] { return datos->ObtenerIdioma(); },
                                         QStringLiteral("C"), ilegible);
  legible = !ilegible;
  return idioma;
}

void cGeneral::LeerIdioma() {
  bool legible = true;
  const QString idioma = IdiomaGuardado(legible);
  // Taking setIDI in both cases would write the substitute "C" over the unreadable value.
  if (legible)
    setIDI(idioma);
  else
    AsumirIdioma(idioma);
}

void cGeneral::ModificarIdioma(const QString& sIdioma) {
  auto datos =
      Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(QStringLiteral("Kendrum.cDatosGenerales"));
  datos->mdbmod = RutaMdbMod;
  datos->CambiarIdioma(sIdioma);
}
