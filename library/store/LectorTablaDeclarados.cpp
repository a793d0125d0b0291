#include "library/store/LectorTablaDeclarados.h"

#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/ApostrofosUtf8.h"

namespace Kendrum {

namespace {

const QString kContar = QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = ?");
const QString kListar = QStringLiteral(
    "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO");

// The records of the return, counted before the list is read.
int32_t Contar(int32_t lngDeclaracion) {
  const auto cuenta = ConexionGlobal().openRecordset(kContar, 0, {lngDeclaracion});
  const auto cantidad = static_cast<int32_t>(cuenta->EnteroCampo(0));
  cuenta->Close();
  return cantidad;
}

}  // namespace

LectorTablaDeclarados::LectorTablaDeclarados(int32_t lngDeclaracion)
    : cantidad_(Contar(lngDeclaracion)),
      filas_(ConexionGlobal().openRecordset(kListar, 0, {lngDeclaracion})) {}

bool LectorTablaDeclarados::Siguiente(FilaTablaDeclarados& fila) {
  if (!filas_.Siguiente("la lista de registros se cerró antes de leerla entera")) return false;
  Recordset& rs = filas_.Fila();
  fila.csdo = static_cast<int32_t>(rs.EnteroCampo(0));
  QByteArrayView* textos[] = {&fila.nif, &fila.nombre, &fila.cdtl, &fila.cdo};
  for (int k = 0; k < 4; ++k) *textos[k] = ConApostrofos(rs.Utf8Campo(k + 1), conApostrofo_[k]);
  fila.imptf = rs.RealCampo(5);
  return true;
}

}  // namespace Kendrum
