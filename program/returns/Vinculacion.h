#pragma once
// Field binding of the declarant and returns windows: a window's text boxes
// carry in their Tag the key of the field they edit, and one walk copies
// every box into the current declarant or return and raises the model's
// Modificado flag when a value changed. The keys and their fields are the
// tables of Vinculacion.cpp, bound to the models' members.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

class QWidget;

// Binding modes: into the current declarant, into the current return. Any
// other mode binds nothing.
inline constexpr int32_t kVincularDeclarante = 1;
inline constexpr int32_t kVincularDeclaracion = 2;

// Binds every box of `ventana` whose name begins with "txt" or "cn" (case
// counts), in creation order: its Tag, upper-cased, is the key and its text,
// upper-cased, the value; a box whose text differs from what the field held
// marks the model modified. A number too large for its field is fault 6,
// raised to the caller.
void RecogerFormulario(int32_t modo, QWidget* ventana);

// Stores `texto` under the key `clave` in the mode's model and returns what
// the field held before: a number through CB (0 as empty text) for the
// declarant, as stored for the return; for a key the mode does not know, the
// text itself in mode 1 and the empty value otherwise.
Kendrum::Valor AsignarCampo(int32_t modo, const QString& clave, const QString& texto);

// Raises the mode's Modificado when `texto` and `anterior` differ once
// trimmed and upper-cased; never clears it.
void MarcarModificado(const QString& texto, const QString& anterior, int32_t modo);
