#pragma once
// A return, declarant or record that another copy of the program deleted
// while this one still showed it. A write into it (an update, or an insert
// into a return or for a declarant that is gone) is fault
// FalloDeclaracionNoExiste, naming the user database and the table whose row
// is gone, so that the program can tell the user which one it was; a read or
// a delete of a key no row has is no fault, and the program asks whether the
// row is still there (FilaExiste) when it needs to know. The user database is
// selected and open.

#include <QString>

#include <cstdint>

#include "library/data/TablasUsuario.h"

namespace Kendrum {

// Raises the fault for row `clave` of `tabla` (kTablaDeclaraciones,
// kTablaDeclarante or kTablaDeclarados).
[[noreturn]] void LanzarFilaEliminada(const QString& tabla, int32_t clave);

// Whether a row of `tabla` (one of those three) has the key `clave`.
bool FilaExiste(const QString& tabla, int32_t clave);

// Raises that fault unless return `csci` is stored.
void ExigirDeclaracion(int32_t csci);

}  // namespace Kendrum
