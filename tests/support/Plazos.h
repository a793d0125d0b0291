#pragma once
// The longest a test waits for what comes by itself (a window to appear, a
// modal window to be answered, another process to answer): a bound that a
// sound run stays far below, never a pace the test keeps. On a slow or loaded
// machine, or in a build with sanitizers, the environment variable
// M718_ESCALA_PLAZOS multiplies every bound (a positive number such as 3 or
// 2.5; 1 when unset or unreadable).

#include <QString>
#include <QtGlobal>

namespace Prueba {

// The factor M718_ESCALA_PLAZOS gives, read once.
inline double EscalaPlazos() {
  static const double escala = [] {
    bool leido = false;
    const double valor = qEnvironmentVariable("M718_ESCALA_PLAZOS").toDouble(&leido);
    return leido && valor > 0 ? valor : 1.0;
  }();
  return escala;
}

// `ms` milliseconds, scaled.
inline int Plazo(int ms) { return static_cast<int>(ms * EscalaPlazos()); }

}  // namespace Prueba
