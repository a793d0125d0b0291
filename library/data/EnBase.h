#pragma once
// The way every public method of the library touches data: select the
// database, open it by its path, do the work, close it. A fault leaves it
// open; the next open starts afresh.

#include <QString>

#include <type_traits>

#include "library/data/cConexionDAO.h"

namespace Kendrum {

// Selects and opens the database; for the members that leave it open.
inline cConexionDAO& AbrirBase(BD bd, const QString& ruta) {
  cConexionDAO& conexion = ConexionGlobal();
  conexion.mdb(bd);
  conexion.InicializaBD(ruta);
  return conexion;
}

template <class F>
auto EnBase(BD bd, const QString& ruta, F&& cuerpo) -> decltype(cuerpo()) {
  cConexionDAO& conexion = AbrirBase(bd, ruta);
  if constexpr (std::is_void_v<decltype(cuerpo())>) {
    cuerpo();
    conexion.Cerrar();
  } else {
    auto resultado = cuerpo();
    conexion.Cerrar();
    return resultado;
  }
}

}  // namespace Kendrum
