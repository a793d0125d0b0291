#include "library/validation/SesionImportacion.h"

namespace Kendrum {

SesionImportacion::SesionImportacion() = default;

SesionImportacion::SesionImportacion(const QString& mdbmod) {
  cConexionDAO& conexion = ConexionGlobal();
  conexion.mdb(bd718mod);
  conexion.InicializaBD(mdbmod);
  transaccion_ = std::make_unique<cConexionDAO::Transaccion>(conexion);
}

SesionImportacion::~SesionImportacion() {
  try {
    Terminar();
  } catch (...) {
    // No fault may leave a destructor; a commit that failed was undone.
  }
}

void SesionImportacion::Terminar() {
  if (!transaccion_) return;
  // Released whether the commit succeeds or not: a failed one is rolled back.
  const std::unique_ptr<cConexionDAO::Transaccion> transaccion = std::move(transaccion_);
  transaccion->Confirmar();
}

}  // namespace Kendrum
