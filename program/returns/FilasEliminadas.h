#pragma once
// A return, declarant or record that this copy of the program showed and
// another copy deleted meanwhile. The library answers a read or a delete of
// a key no row has as it answers for a row without data (null, no rows,
// nothing deleted); the models, which know the row they showed, ask whether
// it is still stored when such an answer comes back, or before a delete, and
// raise the fault of a deleted row themselves (Kendrum::FalloDeclaracionNoExiste
// naming the user database and the table), which the windows tell by name
// (InformarFilaEliminada).

#include <QString>

#include <cstdint>

// Raises that fault for row `clave` of `tabla` (Kendrum::kTablaDeclaraciones,
// kTablaDeclarante or kTablaDeclarados).
[[noreturn]] void LanzarFilaEliminada(const QString& tabla, int32_t clave);

// Raise it unless return `csci`, or declarant `csde`, is still stored.
void ExigirDeclaracion(int32_t csci);
void ExigirDeclarante(int32_t csde);
