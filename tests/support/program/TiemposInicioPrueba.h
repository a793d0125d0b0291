#pragma once
// The splash's shortest times on screen, for the life of the object: a test
// that starts the program does not wait out the real ones, which come back
// at its end.

#include "program/shell/arranque/frmInicio_718.h"

namespace Prueba {

class TiemposInicioPrueba {
 public:
  // Long enough for the window system to show the splash at least once.
  static constexpr int kMinimoMs = 20;
  static constexpr int kConComprobacionMs = 40;

  TiemposInicioPrueba() {
    frmInicio_718::TiempoMinimoMs = kMinimoMs;
    frmInicio_718::TiempoConComprobacionMs = kConComprobacionMs;
  }
  ~TiemposInicioPrueba() {
    frmInicio_718::TiempoMinimoMs = frmInicio_718::kTiempoMinimoMs;
    frmInicio_718::TiempoConComprobacionMs = frmInicio_718::kTiempoConComprobacionMs;
  }
  TiemposInicioPrueba(const TiemposInicioPrueba&) = delete;
  TiemposInicioPrueba& operator=(const TiemposInicioPrueba&) = delete;
};

}  // namespace Prueba
