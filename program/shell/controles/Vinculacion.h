#pragma once
// Field binding: a window's text boxes carry in their Tag the key of the model
// property they edit, and one walk copies every box into the current model
// and raises the model's Modificado flag when a value changed. The models
// belong to higher folders; they are reached by their names
// (RegistroModelos), their properties by the names of the tables in
// Vinculacion.cpp.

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
// upper-cased, the value; a box whose text differs from what the property
// held marks the model modified. A number too large for its property is
// fault 6, raised to the caller.
void RecogerFormulario(int32_t modo, QWidget* ventana);

// Stores `texto` under the key `clave` in the mode's model and returns what
// the property held before: a number through CB (0 as empty text) for the
// declarant, as stored for the return; for a key the mode does not know, the
// text itself in mode 1 and the empty value otherwise.
Kendrum::Valor AsignarCampo(int32_t modo, const QString& clave, const QString& texto);

// Raises the mode's Modificado when `texto` and `anterior` differ once
// trimmed and upper-cased; never clears it.
void MarcarModificado(const QString& texto, const QString& anterior, int32_t modo);
