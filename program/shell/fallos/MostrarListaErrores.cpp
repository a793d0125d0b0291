/*
 * Shows the validation faults in a modal list; the array and the tax number are set before exec(),
 * whose show event reads them.
 */
#include "program/shell/fallos/MostrarListaErrores.h"

#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/fallos/frmListaErrores_718.h"

void MostrarListaErrores(const Kendrum::Valor& errores) {
  frmListaErrores_718 lista(VentanaPropietaria());
  lista.vBufferErrores = errores;
  lista.NIFDeclarante = NIFDeclaranteActual();
  lista.exec();
}
