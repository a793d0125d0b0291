#include "library/store/FilaEliminada.h"

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

namespace {

void Exigir(const QString& tabla, const QString& clave, int32_t valor) {
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabla, clave), 0, {valor});
  const bool existe = !rs->EsFin();
  rs->Close();
  if (!existe) LanzarFilaEliminada(tabla, valor);
}

}  // namespace

void LanzarFilaEliminada(const QString& tabla, int32_t clave) {
  cConexionDAO& conexion = ConexionGlobal();
  const QString que = tabla == kTablaDeclarante   ? QStringLiteral("el declarante")
                      : tabla == kTablaDeclarados ? QStringLiteral("el declarado")
                                                  : QStringLiteral("la declaración");
  throw Fallo(
      FalloDeclaracionNoExiste, kOrigenKendrum,
      QStringLiteral("'%1': no existe %2 %3").arg(conexion.RutaSeleccionada(), que).arg(clave))
      .ConBaseDatos(conexion.RutaSeleccionada(), tabla);
}

void ExigirDeclaracion(int32_t csci) { Exigir(kTablaDeclaraciones, QStringLiteral("CSCI"), csci); }

void ExigirDeclarante(int32_t csde) { Exigir(kTablaDeclarante, QStringLiteral("CSDE"), csde); }

}  // namespace Kendrum
