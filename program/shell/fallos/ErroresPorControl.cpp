/*
 * Gathers the faults of a form into a two-row array and hands such an array, with the current
 * declarant's tax number, to the modal fault list.
 */
#include "program/shell/fallos/ErroresPorControl.h"

#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/fallos/frmListaErrores_718.h"

// With no faults the last column would be -1, so null is returned before the array is built.
Kendrum::Valor ErroresPorControl::Matriz() const {
  if (fallos_.empty()) return Kendrum::Valor::Null();
  Kendrum::Matriz errores =
      Kendrum::Matriz::Tabla(0, 1, 0, static_cast<int>(fallos_.size()) - 1);
  for (size_t k = 0; k < fallos_.size(); ++k) {
    errores(0, static_cast<int>(k)) = fallos_[k].first;
    errores(1, static_cast<int>(k)) = fallos_[k].second;
  }
  return errores;
}

void MostrarListaErrores(const Kendrum::Valor& errores) {
  frmListaErrores_718 lista(VentanaPropietaria());
  lista.vBufferErrores = errores;
  lista.NIFDeclarante = NIFDeclaranteActual();
  lista.exec();
}
