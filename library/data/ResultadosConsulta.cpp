/*
 * Walks a recordset into a Matriz, each cell passing through PonerComillas. MoveLast and MoveFirst
 * come before the walk so that RecordCount is the full count when the table is sized.
 */
#include "library/data/ResultadosConsulta.h"

#include "library/data/Comillas.h"
#include "library/data/Recordset.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum::General {

Valor RecordsetAArray(Recordset& rs, int32_t modo) {
  if (rs.RecordCount() <= 0) return Valor::Null();
  rs.MoveLast();
  rs.MoveFirst();
  const int c = rs.CantidadCampos();
  if (modo == kModoFila) {
    Matriz fila = Matriz::Vector(0, c);
    while (!rs.EsFin()) {
      // Each row overwrites the one before, so the last row's values remain.
      for (int k = 0; k < c; ++k) fila(k) = PonerComillas(rs.Campo(k));
      rs.MoveNext();
    }
    return Valor(std::move(fila));
  }
  const int r = rs.RecordCount();
  // Three rows of two columns give the bounds (0 to 2, 0 to 3); the first row goes to index 1.
  Matriz tabla = Matriz::Tabla(0, c, 0, r);
  int i = 0;
  while (!rs.EsFin()) {
    ++i;
    for (int k = 0; k < c; ++k) tabla(k, i) = PonerComillas(rs.Campo(k));
    rs.MoveNext();
  }
  return Valor(std::move(tabla));
}

Valor ConsultaAArray(const QString& sql, int32_t modo, const QVariantList& parametros) {
  auto rs = ConexionGlobal().openRecordset(sql, 0, parametros);
  Valor resultado = RecordsetAArray(*rs, modo);
  rs->Close();
  return resultado;
}

}  // namespace Kendrum::General
