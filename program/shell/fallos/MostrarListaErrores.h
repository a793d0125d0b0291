#pragma once

#include "library/data/Valor.h"

// Shows the faults of an ErroresPorControl array (row 0 the field's group,
// row 1 the validation code) in the fault list, modally, code 8 naming the
// current declarant's tax number; returns when the user closed it.
void MostrarListaErrores(const Kendrum::Valor& errores);
