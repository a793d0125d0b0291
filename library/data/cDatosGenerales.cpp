/*
 * Answers requests for code descriptions, web addresses and stored preferences by handing EnBase a
 * database path and a lambda that does the work. Reference data goes with bd718lec and mdblec, the
 * declarant count and the preferences with bd718mod and mdbmod, so the caller must fill in the
 * matching path before calling. The reader and preference objects are built inside the lambda, so
 * no field value carries over from one call to the next.
 */
#include "library/data/cDatosGenerales.h"

#include "library/data/EnBase.h"
#include "library/data/Miscelaneos.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/cConexionDAO.h"
#include "library/data/cTLecMDB.h"
#include "library/data/cTPersonalizacion.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cDatosGenerales, "Kendrum.cDatosGenerales")

int32_t cDatosGenerales::NumeroDeclarantes() {
  return EnBase(bd718mod, mdbmod, [] {
    auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT COUNT(*) FROM TDeclarante"));
    // COUNT(*) yields one row even for an empty table, which then answers 0, so the value is read
    // without testing EsFin first.
    const int32_t n = rs->ValorCampo(0).Entero32();
    rs->Close();
    return n;
  });
}

Valor cDatosGenerales::CargarResultado(const QString& strCadena) {
  return EnBase(bd718lec, mdblec,
                [&] { return General::ConsultaAArray(strCadena, General::kModoTabla); });
}

namespace {

// One description lookup on a fresh reader: the code goes into `campo`,
// `obtener` reads the description.
QString Describir(const QString& mdblec, QString cTLecMDB::*campo, const QString& codigo,
                  int32_t idioma, QString (cTLecMDB::*obtener)() const,
                  const QString& moneda = {}) {
  // `campo` and `obtener` must belong together: ObtenerDesPais, for instance, pairs datTPaisCod
  // with cTLecMDB::ObtenerDesPais. The other code fields of the new reader stay empty, so a
  // mismatched pair would look up an empty code.
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.*campo = codigo;
    lec.datTMoneda = moneda;
    lec.datTIdioma = idioma;
    return (lec.*obtener)();
  });
}

}  // namespace

QString cDatosGenerales::ObtenerDescriVia(const QString& strCod, int32_t lngIdioma) {
  return Describir(mdblec, &cTLecMDB::datTViaCod, strCod, lngIdioma, &cTLecMDB::ObtenerDescriVia);
}

QString cDatosGenerales::ObtenerNombreProvincia(const QString& strCod, int32_t lngIdioma) {
  return Describir(mdblec, &cTLecMDB::datTProvCod, strCod, lngIdioma,
                   &cTLecMDB::ObtenerNombreProvincia);
}

QString cDatosGenerales::ObtenerDesClave(const QString& strCod, const QString& strMoneda,
                                         int32_t lngIdioma) {
  return Describir(mdblec, &cTLecMDB::datTClaveCod, strCod, lngIdioma, &cTLecMDB::ObtenerDesClave,
                   strMoneda);
}

QString cDatosGenerales::ObtenerDesPais(const QString& strCodPais, int32_t lngIdioma) {
  return Describir(mdblec, &cTLecMDB::datTPaisCod, strCodPais, lngIdioma,
                   &cTLecMDB::ObtenerDesPais);
}

QString cDatosGenerales::ObtenerDesMedioCobro(const QString& strCodigo, int32_t lngIdioma) {
  return Describir(mdblec, &cTLecMDB::datTMC_Codigo, strCodigo, lngIdioma, &cTLecMDB::ObtenerMC);
}

QString cDatosGenerales::RecogerRutaURL() {
  return EnBase(bd718lec, mdblec, [] { return cTLecMDB().RecogerRutaURL(); });
}

// Works on the text alone, so neither database path has to be set.
bool cDatosGenerales::ValidaNifCif(const QString& Cadena, bool blnSinLetra) {
  return NuevoMiscelaneos().ValidaNifCif(Cadena, blnSinLetra);
}

QString cDatosGenerales::ObtenerIdioma() {
  return EnBase(bd718mod, mdbmod, [] { return cTPersonalizacion().ObtenerIdioma(); });
}

int16_t cDatosGenerales::ObtenerActOnline() {
  return EnBase(bd718mod, mdbmod, [] { return cTPersonalizacion().ObtenerActOnline(); });
}

void cDatosGenerales::CambiarIdioma(const QString& sidioma) {
  EnBase(bd718mod, mdbmod, [&] {
    cTPersonalizacion p;
    // Only the language needs setting: GuardarIdioma updates that one column, so the default
    // ActOnline of this new object does not reach the table.
    p.Idioma = sidioma;
    p.GuardarIdioma();
  });
}

Valor cDatosGenerales::GuardarActOnline(int16_t intActOnline) {
  EnBase(bd718mod, mdbmod, [&] {
    cTPersonalizacion p;
    p.ActOnline = intActOnline;
    p.GuardarActOnline();
  });
  // The answer is a default Valor whatever was stored.
  return Valor();
}

QString cDatosGenerales::ObtenerURLAct() {
  // With no row in TGENERAL this gives an empty text, whereas RecogerRutaURL faults.
  return EnBase(bd718lec, mdblec, [] { return cTLecMDB().URLAct(); });
}

}  // namespace Kendrum
