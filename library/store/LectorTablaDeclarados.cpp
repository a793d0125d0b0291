/*
 * Runs one query over tOperadores for a return and hands its rows out one per call, refilling the
 * caller's FilaTablaDeclarados each time.
 */
#include "library/store/LectorTablaDeclarados.h"

#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/ApostrofosUtf8.h"

namespace Kendrum {

namespace {

const QString kListar = QStringLiteral(
    "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO");

}  // namespace

LectorTablaDeclarados::LectorTablaDeclarados(int32_t lngDeclaracion)
    : filas_(ConexionGlobal().openRecordset(kListar, 0, {lngDeclaracion})) {}

bool LectorTablaDeclarados::Siguiente(FilaTablaDeclarados& fila) {
  if (!filas_.Siguiente("la lista de registros se cerró antes de leerla entera")) return false;
  Recordset& rs = filas_.Fila();
  fila.csdo = static_cast<int32_t>(rs.EnteroCampo(0));
  QByteArrayView* textos[] = {&fila.nif, &fila.nombre, &fila.cdtl, &fila.cdo};
  // Text k is query column k + 1, so the order of `textos` must follow the NIF, NOMBRE, CDTL, CDO
  // order of kListar.
  for (int k = 0; k < 4; ++k) *textos[k] = ConApostrofos(rs.Utf8Campo(k + 1), conApostrofo_[k]);
  fila.imptf = rs.RealCampo(5);
  return true;
}

}  // namespace Kendrum
