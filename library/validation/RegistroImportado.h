#pragma once
// The values an imported declared record is saved with, read straight from
// its split (RegistroPartido): each column converted as
// cDeclarado::GuardarDeclarado converts the table the split gives (a number
// field by the classic conversions, an element the record does not have as
// 0 or the empty text, the own data of the years before the target
// return's exercise left out), without a value or a text made per field.

#include <cstdint>

#include "library/store/NuevoDeclarado.h"
#include "library/validation/FormatoRegistro.h"

namespace Kendrum::Importacion {

// The record `registro` as a new record of return `declaracion`, whose
// exercise `ejercicio` gates the own data. A field that does not convert
// is the fault of its conversion. The texts point into `registro`.
NuevoDeclarado RegistroImportado(const RegistroPartido& registro, int32_t declaracion,
                                 int16_t ejercicio);

}  // namespace Kendrum::Importacion
