#pragma once
// The checks of a declarant record (type "1") of a record file, field by
// field, run when a file is validated.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

// Every fault of the split declarant record `campos`, as a new
// ErroresImportacion: a line of another length than `longitud` gets fault 67
// alone; then each element in order. `ejercicioMax` and `ejercicioMin` bound
// the years of the record and of its return number.
Matriz ValidarRegistroDeclarante(const Matriz& campos, int32_t longitud, int32_t ejercicioMax,
                                 int32_t ejercicioMin, const QString& linea);

}  // namespace Kendrum::Importacion
