#include "library/store/DeclaradosFichero.h"

#include "library/data/Fallo.h"
#include "library/data/General.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

namespace {

// Each own-data table joins on the record key, which is unique; the return
// key is checked without its index so the join never walks a whole return.
const QString kSql = QStringLiteral(
    "SELECT o.CSDO, o.CSCI, o.NIF, o.NREP, o.NOMBRE, o.PAIS, o.CNIPR, o.NIFDPR, o.CDTL, o.CDO, "
    "o.FDE, o.FDO, o.TIPOIMP, o.BIMP, o.CUOTA, o.IMPTF, o.BASEIMPCOSTE, o.IDFACTURA, o.NODEREG, "
    "e.NOFAC, e.NOREG, e.IIA, e.IFR, e.TRE, e.CRE, e.SDI, e.REFCAT, e.IPM, e.EJERMET, e.IPPTDI, "
    "r.NOFAC, r.NOREG, r.IIA, r.CD, "
    "b.PAD, b.RAD, b.IDE, b.RADE, b.FIU, b.IDBIEN, "
    "u.TOI, u.CD, u.CEM, u.PDE, u.DESBIEN, u.DOI, u.POI, u.CP, u.OFOD, "
    "e.FMC, e.IC, e.MC, e.MC_CC, e.MAR, "
    "r.FMP, r.IP, r.MP, r.MP_CC, r.MAR "
    "FROM tOperadores o "
    "LEFT JOIN tdpdoi u ON u.CSDO = o.CSDO AND +u.CSCI = o.CSCI "
    "LEFT JOIN tdpbi b ON b.CSDO = o.CSDO AND +b.CSCI = o.CSCI "
    "LEFT JOIN tdpfr r ON r.CSDO = o.CSDO AND +r.CSCI = o.CSCI "
    "LEFT JOIN tdpfe e ON e.CSDO = o.CSDO AND +e.CSCI = o.CSCI "
    "WHERE o.CSCI = ? ORDER BY o.CSDO");

std::unique_ptr<Recordset> Abrir(int32_t lngDeclaracion) {
  return ConexionGlobal().openRecordset(kSql, 0, {lngDeclaracion});
}

}  // namespace

LectorDeclaradosFichero::LectorDeclaradosFichero(int32_t lngDeclaracion)
    : rs_(Abrir(lngDeclaracion)) {}

LectorDeclaradosFichero::~LectorDeclaradosFichero() {
  if (rs_) rs_->Close();
}

bool LectorDeclaradosFichero::Siguiente(std::vector<QString>& fila) {
  if (!rs_) return false;
  if (!rs_->Abierto())
    LanzarFallo(FalloSinRegistroActual,
                QStringLiteral("las filas del fichero se cerraron antes de leerlas todas"));
  if (!primera_) rs_->MoveNext();
  primera_ = false;
  if (rs_->EsFin()) {
    rs_->Close();
    rs_.reset();
    return false;
  }
  fila.resize(kColumnasFichero);
  for (int k = 0; k < kColumnasFichero; ++k) fila[k] = General::PonerComillas(rs_->Campo(k));
  return true;
}

Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cTDeclarados.ObtenerDeclaradosParaFichero "), [&] {
    auto rs = Abrir(lngDeclaracion);
    Valor tabla = General::RecordsetAArray(*rs, General::kModoTabla);
    rs->Close();
    return tabla;
  });
}

}  // namespace Kendrum
