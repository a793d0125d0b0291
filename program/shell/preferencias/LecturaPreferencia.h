#pragma once
// A stored preference read as its type. A value the program cannot convert
// to that type (too large, not a number, null, a blob) must not stop the
// program: it is taken as the preference's default and left as stored, to be
// written again only when the user next saves that preference. A fault of
// the database file itself still reaches the caller.

#include <optional>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

// True for the faults of a conversion: overflow, type mismatch, use of null.
inline bool EsFalloConversion(const Kendrum::Fallo& fallo) {
  return fallo.Numero() == Kendrum::FalloDesbordamiento || fallo.Numero() == Kendrum::FalloTipo ||
         fallo.Numero() == Kendrum::FalloUsoNulo;
}

// What `leer` answers, or `defecto` when the stored value cannot be
// converted; `ilegible` then keeps the fault of the conversion and is
// cleared otherwise.
template <class T, class F>
T LeerPreferencia(F&& leer, T defecto, std::optional<Kendrum::Fallo>& ilegible) {
  ilegible.reset();
  try {
    return leer();
  } catch (const Kendrum::Fallo& f) {
    if (!EsFalloConversion(f)) throw;
    ilegible = f;
    return defecto;
  }
}
