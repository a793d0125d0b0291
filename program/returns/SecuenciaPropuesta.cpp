#include "program/returns/SecuenciaPropuesta.h"

#include "library/data/Conversiones.h"

namespace {

// Columns of TablaDeclaraciones.
constexpr int kEjercicio = 1;
constexpr int kPeriodo = 5;
constexpr int kSecuencia = 8;

}  // namespace

int16_t SecuenciaPropuesta(const Kendrum::Valor& tabla, const QString& ejercicio, int16_t periodo) {
  int16_t ultima = 0;
  if (tabla.EsMatriz()) {
    const Kendrum::Matriz& filas = tabla.matriz();
    // The rows come by year and then by key, so the last match is the newest.
    for (int fila = 1; fila <= filas.UBound(2); ++fila) {
      if (Kendrum::CStr(filas(kEjercicio, fila)) == ejercicio &&
          Kendrum::CInt(filas(kPeriodo, fila)) == periodo)
        ultima = Kendrum::CInt(filas(kSecuencia, fila));
    }
  }
  return static_cast<int16_t>(ultima + 1);
}
