#pragma once
// The returns window's controls and the size of the window, in twips.

#include <span>

#include "program/shell/ventanas/Disposicion.h"

namespace DisposicionDeclaraciones {

inline constexpr int kAncho = 10350;
inline constexpr int kAlto = 7050;
// While the results panel is shown the window widens to the panel, whose
// totals take up to thirteen whole digits.
inline constexpr int kAnchoResultados = 15600;

std::span<const Disposicion::Control> Controles();

}  // namespace DisposicionDeclaraciones
