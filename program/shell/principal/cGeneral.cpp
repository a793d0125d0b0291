#include "program/shell/principal/cGeneral.h"

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/TextosQt.h"

int32_t OffsetIdioma(const QString& codigo) { return codigo == QStringLiteral("E") ? 10000 : 0; }

QString cGeneral::IDI() {
  BaseIdioma = OffsetIdioma(mvarIDI);
  return mvarIDI;
}

void cGeneral::setIDI(const QString& vData) {
  // Stored first, so that a language the database refused is not kept.
  ModificarIdioma(vData);
  mvarIDI = vData;
  BaseIdioma = OffsetIdioma(vData);
  InstalarTextosQt(BaseIdioma);
}

void cGeneral::LeerIdioma() {
  QString idioma;
  {
    auto datos = Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
        QStringLiteral("Kendrum.cDatosGenerales"));
    datos->mdbmod = RutaMdbMod;
    idioma = datos->ObtenerIdioma();
  }
  setIDI(idioma);
}

void cGeneral::ModificarIdioma(const QString& sIdioma) {
  auto datos =
      Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(QStringLiteral("Kendrum.cDatosGenerales"));
  datos->mdbmod = RutaMdbMod;
  datos->CambiarIdioma(sIdioma);
}
