#pragma once
// Window positions and sizes given in twips, 15 to a pixel.

#include <cmath>

constexpr int Twips(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
