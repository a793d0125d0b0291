/*
 * Looks a row up by its key and turns its absence into a fault that carries the database path,
 * table and key.
 */
#include "library/store/FilaEliminada.h"

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

void LanzarFilaEliminada(const QString& tabla, int32_t clave) {
  throw FalloFilaEliminada(kOrigenKendrum, ConexionGlobal().RutaSeleccionada(), tabla, clave);
}

bool FilaExiste(const QString& tabla, int32_t clave) {
  // Any name other than the first two falls to CSCI.
  const QString columna = tabla == kTablaDeclarante   ? QStringLiteral("CSDE")
                          : tabla == kTablaDeclarados ? QStringLiteral("CSDO")
                                                      : QStringLiteral("CSCI");
  // The table name is spliced into the statement and only the key is bound, so `tabla` must be one
  // of the known constants.
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabla, columna), 0, {clave});
  const bool existe = !rs->EsFin();
  rs->Close();
  return existe;
}

void ExigirDeclaracion(int32_t csci) {
  if (!FilaExiste(kTablaDeclaraciones, csci)) LanzarFilaEliminada(kTablaDeclaraciones, csci);
}

}  // namespace Kendrum
