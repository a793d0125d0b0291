#pragma once
// The stored preferences of the user database's tGeneral: the interface
// language and the update-at-start flag.

#include <QString>

#include <cstdint>

namespace Kendrum {

class cTPersonalizacion {
 public:
  int16_t ActOnline = 0;
  QString Idioma;

  void GuardarActOnline();
  int16_t ObtenerActOnline();
  QString ObtenerIdioma();
  void GuardarIdioma();
};

}  // namespace Kendrum
