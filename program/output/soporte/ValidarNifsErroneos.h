#pragma once
// The check of the tax numbers of a return before its telematic files are
// written: the declarant's, the legal representative's and every declared
// record's, read from their column alone. An empty number passes.

#include <cstdint>

#include "program/output/soporte/RegistrosEnvio.h"

// The message id of the first number that fails: 451 the declarant's, 452
// the legal representative's, 453 a declared record's; 0 when all pass. A
// return that another copy of the program deleted is fault 3167.
int32_t PrimerNifErroneo(const DatosEnvio& envio, int32_t codDecla);

// PrimerNifErroneo under the please-wait note, its message then shown in a
// standard message box with the program's title and an OK button; true
// when every number passes.
bool ValidarNifsErroneos(const DatosEnvio& envio, int32_t codDecla);
