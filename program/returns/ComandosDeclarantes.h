#pragma once
// The declarant commands of the main window's menus (MenuDeclarantes): each
// sets the current declarant and return to the mode its window opens in,
// then opens that window by its name. Registered with the menus at load
// time.

#include "program/shell/principal/MenuDeclarantes.h"

class ComandosDeclarantes final : public MenuDeclarantes {
 public:
  void NuevoDeclarante() override;
  void AbrirDeclarante() override;
  void EliminarDeclarante() override;
  void AbrirReciente(int32_t clave) override;
  Kendrum::Valor UltimosDeclarantes() override;
};
