#pragma once
// The checks of a declared record (type "2") of a record file, field by field,
// run for every declared line that is imported or validated.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum::Importacion {

// Modes of the checks: an imported line is saved after them; a validated one
// is not.
inline constexpr int16_t kModoImportar = 0;
inline constexpr int16_t kModoValidar = -1;

// Every fault of the split declared record `campos`, as a new
// ErroresImportacion: a line of another length than `longitud` gets fault 67
// alone; then each named element in order. `ejercicio` and `periodo` are
// those of the target return; `modo` is kModoImportar or kModoValidar. On
// import, a record without collection or payment data gets neutral values in
// `campos` for the save. A run-time fault is raised with the source
// "Importacion.ValidarDeclarado" and its own number and description.
Matriz ValidarDeclarado(Matriz& campos, int32_t longitud, const QString& mdblec, int32_t ejercicio,
                        int16_t periodo, const QString& linea, int16_t modo);

class RegistroPartido;

// The same checks on a record split once, which the import line takes: on
// import, the neutral values go into `registro`.
Matriz ValidarRegistroPartido(RegistroPartido& registro, int32_t longitud, const QString& mdblec,
                              int32_t ejercicio, int16_t periodo, const QString& linea,
                              int16_t modo);

}  // namespace Kendrum::Importacion
