/*
 * Looks up texts in the reference database over ConexionGlobal, which must already be open on it.
 * The caller sets the language and the one code field its lookup uses; each description method
 * then names its table, key and two text columns, and Descripcion runs the query. The two address
 * readers use TGENERAL and need no field set.
 */
#include "library/data/cTLecMDB.h"

#include "library/data/Comillas.h"
#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

QString cTLecMDB::Descripcion(const QString& tabla, const QString& clave, const QString& columnaCas,
                              const QString& columnaEus, const QString& codigo) const {
  // Table and column names come from this class only; the code is bound.
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(datTIdioma == 0 ? columnaCas : columnaEus, tabla, clave);
  // With language 1 and a country code, the text run is "SELECT PAISEUS FROM TPaises WHERE codigo
  // = ?".
  auto rs = ConexionGlobal().openRecordset(sql, 0, {General::QuitarComillas(codigo)});
  QString texto;
  // An unknown code leaves the text empty rather than faulting, and if several rows share the code
  // the first one returned wins.
  if (!rs->EsFin()) texto = rs->ValorCampo(0).Texto().toUpper();
  rs->Close();
  return texto;
}

QString cTLecMDB::ObtenerDesClave() const {
  return Descripcion(QStringLiteral("TOperaciones"), QStringLiteral("codigo"),
                     QStringLiteral("descripcionc"), QStringLiteral("descripcione"), datTClaveCod);
}

QString cTLecMDB::ObtenerNombreProvincia() const {
  return Descripcion(QStringLiteral("TPROVINCIAS"), QStringLiteral("PRO_ID"),
                     QStringLiteral("PRO_CAS"), QStringLiteral("PRO_EUS"), datTProvCod);
}

QString cTLecMDB::ObtenerDescriVia() const {
  return Descripcion(QStringLiteral("TSIGLASVIA"), QStringLiteral("codigo"), QStringLiteral("CAS"),
                     QStringLiteral("EUS"), datTViaCod);
}

QString cTLecMDB::ObtenerDesPais() const {
  return Descripcion(QStringLiteral("TPaises"), QStringLiteral("codigo"), QStringLiteral("PAISCAS"),
                     QStringLiteral("PAISEUS"), datTPaisCod);
}

QString cTLecMDB::ObtenerMC() const {
  return Descripcion(QStringLiteral("TMedioCobro"), QStringLiteral("codigo"),
                     QStringLiteral("descas"), QStringLiteral("deseus"), datTMC_Codigo);
}

QString cTLecMDB::RecogerRutaURL() const {
  // The address is taken by position, so it must remain the first column of TGENERAL.
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT * FROM TGENERAL"));
  QString ruta = rs->ValorCampo(0).Texto();  // no row: fault 3021
  rs->Close();
  return ruta;
}

QString cTLecMDB::URLAct() const {
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT URLAct FROM TGENERAL"));
  QString url;
  if (!rs->EsFin()) url = rs->ValorCampo(0).Texto();
  rs->Close();
  return url;
}

}  // namespace Kendrum
