#pragma once
// A return, declarant or record that another copy of the program deleted
// while this one still showed it: fault FalloDeclaracionNoExiste, naming the
// user database and the table whose row is gone, so that the program can
// tell the user which one it was. The user database is selected and open.

#include <QString>

#include <cstdint>

#include "library/data/TablasUsuario.h"

namespace Kendrum {

// Raises the fault for row `clave` of `tabla` (kTablaDeclaraciones,
// kTablaDeclarante or kTablaDeclarados).
[[noreturn]] void LanzarFilaEliminada(const QString& tabla, int32_t clave);

// Raise that fault unless return `csci`, or declarant `csde`, is stored.
void ExigirDeclaracion(int32_t csci);
void ExigirDeclarante(int32_t csde);

}  // namespace Kendrum
