/*
 * Reads and writes two preferences in tGeneral over ConexionGlobal, with the public fields as
 * input to the saves and as a copy of the last value read.
 */
#include "library/data/cTPersonalizacion.h"

#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

void cTPersonalizacion::GuardarActOnline() {
  // Without a WHERE every row is set; an empty table stores nothing, and later reads give the
  // defaults.
  ConexionGlobal().execute(QStringLiteral("UPDATE tGeneral SET ActOnline = ?"), 0,
                           {static_cast<int>(ActOnline)});
}

int16_t cTPersonalizacion::ObtenerActOnline() {
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT ActOnline FROM tGeneral"));
  ActOnline = 0;
  if (!rs->EsFin()) ActOnline = CInt(Valor(Recortar(rs->ValorCampo(0).Texto())));
  rs->Close();
  return ActOnline;
}

QString cTPersonalizacion::ObtenerIdioma() {
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT Idioma FROM tGeneral"));
  // "C" stands only when there is no row; a blank stored value comes back blank.
  Idioma = QStringLiteral("C");
  if (!rs->EsFin()) Idioma = Recortar(rs->ValorCampo(0).Texto());
  rs->Close();
  return Idioma;
}

void cTPersonalizacion::GuardarIdioma() {
  ConexionGlobal().execute(QStringLiteral("UPDATE tGeneral SET Idioma = ?"), 0,
                           {General::QuitarComillas(Idioma)});
}

}  // namespace Kendrum
