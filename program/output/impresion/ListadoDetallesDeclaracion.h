#pragma once
// The detail listing of the current return, as the returns window asks for
// it: printed on the printer of the print command (the default printer, or
// the one or the PDF file chosen in the print dialog), or written to the file
// the user chose (objSelFichero().RutaFichero).

#include "library/data/Valor.h"

// `peticion`: the sections and ranges of PeticionDetalles.
void ImprimirListadoDeclaracion(const Kendrum::Valor& peticion);
void GrabarDetallesDeclaracion(const Kendrum::Valor& peticion);
