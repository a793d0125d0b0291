#include "library/data/cDatosGenerales.h"

#include "library/data/EnBase.h"
#include "library/data/General.h"
#include "library/data/Miscelaneos.h"
#include "library/data/cConexionDAO.h"
#include "library/data/cTLecMDB.h"
#include "library/data/cTPersonalizacion.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cDatosGenerales, "Kendrum.cDatosGenerales")


int32_t cDatosGenerales::NumeroDeclarantes() {
  return EnBase(bd718mod, mdbmod, [] {
    auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT COUNT(*) FROM TDeclarante"));
    const int32_t n = rs->ValorCampo(0).Entero32();
    rs->Close();
    return n;
  });
}

Valor cDatosGenerales::CargarResultado(const QString& strCadena) {
  return EnBase(bd718lec, mdblec, [&] {
    auto rs = ConexionGlobal().openRecordset(strCadena);
    Valor tabla = General::RecordsetAArray(*rs, General::kModoTabla);
    rs->Close();
    return tabla;
  });
}

QString cDatosGenerales::ObtenerDescriVia(const QString& strCod, int32_t lngIdioma) {
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.datTViaCod = strCod;
    lec.datTIdioma = lngIdioma;
    return lec.ObtenerDescriVia();
  });
}

QString cDatosGenerales::ObtenerNombreProvincia(const QString& strCod, int32_t lngIdioma) {
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.datTProvCod = strCod;
    lec.datTIdioma = lngIdioma;
    return lec.ObtenerNombreProvincia();
  });
}

QString cDatosGenerales::ObtenerDesClave(const QString& strCod, const QString& strMoneda,
                                         int32_t lngIdioma) {
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.datTClaveCod = strCod;
    lec.datTMoneda = strMoneda;
    lec.datTIdioma = lngIdioma;
    return lec.ObtenerDesClave();
  });
}

QString cDatosGenerales::ObtenerDesPais(const QString& strCodPais, int32_t lngIdioma) {
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.datTPaisCod = strCodPais;
    lec.datTIdioma = lngIdioma;
    return lec.ObtenerDesPais();
  });
}

QString cDatosGenerales::ObtenerDesMedioCobro(const QString& strCodigo, int32_t lngIdioma) {
  return EnBase(bd718lec, mdblec, [&] {
    cTLecMDB lec;
    lec.datTMC_Codigo = strCodigo;
    lec.datTIdioma = lngIdioma;
    return lec.ObtenerMC();
  });
}

QString cDatosGenerales::RecogerRutaURL() {
  return EnBase(bd718lec, mdblec, [] { return cTLecMDB().RecogerRutaURL(); });
}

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
  return Valor();
}

QString cDatosGenerales::ObtenerURLAct() {
  return EnBase(bd718lec, mdblec, [] { return cTLecMDB().URLAct(); });
}

}  // namespace Kendrum
