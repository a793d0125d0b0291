#pragma once
// The library shows no windows: its two messages to the user (a failed step of
// the schema upgrade, a failed copy of a record's own data) go through a hook
// that the program installs with a message box and tests replace with a
// recorder. Without a hook the text goes to the standard error stream.

#include <QString>

#include <functional>

namespace Kendrum {

using GanchoMensaje = std::function<void(const QString& texto, const QString& titulo)>;

// Shows `texto` with the critical-error icon, an OK button and `titulo`.
void MostrarMensajeCritico(const QString& texto, const QString& titulo);

// Installs `gancho` (an empty one restores the default) and returns the one it
// replaces, so a test can put it back.
GanchoMensaje InstalarMensajeCritico(GanchoMensaje gancho);

}  // namespace Kendrum
