/*
 * Builds the empty save form and keeps the fault array, whose element (0, 0) alone tells whether
 * it holds any fault.
 */
#include "library/store/BuffersDeclarado.h"

namespace Kendrum {

Matriz NuevoBufferGuardarDeclarado() { return Matriz::Vector(0, SlotGuardar::Ultimo); }

Matriz NuevosErroresPorControl() { return Matriz::Tabla(0, 1, 0, 0); }

void AnadirErrorControl(Matriz& errores, int16_t campo, int16_t codigo) {
  // The first fault fills column 0; the second finds it taken and grows the array to column 1.
  int columna = errores.UBound(2);
  if (!errores(0, 0).EsVacio()) {
    ++columna;
    errores.RedimPreservar(columna);
  }
  errores(0, columna) = Valor(campo);
  errores(1, columna) = Valor(codigo);
}

bool SinErroresControl(const Matriz& errores) { return errores(0, 0).EsVacio(); }

}  // namespace Kendrum
