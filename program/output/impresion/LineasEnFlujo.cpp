#include "program/output/impresion/LineasEnFlujo.h"

#include "program/output/impresion/CargaDatosImpresion.h"

namespace {

constexpr int32_t kLineasPorAviso = 1000;

}  // namespace

LineasEnFlujo::LineasEnFlujo(int32_t codDecla, const Kendrum::Valor& peticion, bool fichero,
                             std::function<void(int32_t lineas)> alAvanzar)
    : codDecla_(codDecla),
      peticion_(peticion),
      fichero_(fichero),
      alAvanzar_(std::move(alAvanzar)) {}

void LineasEnFlujo::RecorrerSeccion(const QString& clave, const Listar& listar) {
  // The lines of a request column are those of its section, or none: only
  // the columns up to the last of the section can hold lines of the run.
  const Kendrum::Matriz& peticion = peticion_.matriz();
  int ultima = peticion.LBound(2) - 1;
  for (int k = peticion.LBound(2); k <= peticion.UBound(2); ++k)
    if (peticion(0, k).Texto() == clave) ultima = k;
  bool listada = false;
  Kendrum::LineaDetalle linea;
  for (int k = peticion.LBound(2); k <= ultima; ++k) {
    const bool propia = peticion(0, k).Texto() == clave;
    if (!propia && !listada) continue;
    const auto lector = LeerLineasDetalle(codDecla_, peticion_, k, fichero_);
    if (!propia) {
      if (lector->Siguiente(linea)) break;
      continue;
    }
    while (lector->Siguiente(linea)) {
      listar(linea);
      listada = true;
      if (++pendientes_ == kLineasPorAviso) Avisar();
    }
  }
  Avisar();
}

void LineasEnFlujo::Avisar() {
  if (alAvanzar_ && pendientes_ > 0) alAvanzar_(pendientes_);
  pendientes_ = 0;
}
