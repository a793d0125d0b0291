#pragma once

#include <QString>

// Closes every open window of the program whose name differs from `nombre`:
// the top-level windows and the windows of the main window's document area.
// Each runs its own closing.
void CerrarFormularios(const QString& nombre);
