#pragma once
// What the record models share in their use of the library's store of
// declared records: one object per operation, and the growth of the save
// buffer as each model appends its slots.

#include <memory>

#include "library/data/Valor.h"
#include "library/store/cDeclarado.h"

// "Kendrum.cDeclarado", created by name, on the user database.
std::unique_ptr<Kendrum::cDeclarado> AlmacenDeclarados();

// Appends `n` empty slots to a one-dimensional save buffer; answers the first
// of them (the old upper bound plus 1).
int AmpliarBuffer(Kendrum::Matriz& buffer, int n);
