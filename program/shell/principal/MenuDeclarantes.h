#pragma once
// What the main window's Declarante menu and its recent declarants do. The
// menus own this interface; the returns folder carries it out
// (ComandosDeclarantes) and registers it at load time (Enganche), so that
// the declarant's and the return's modes are set where they are defined.

#include <cstdint>

#include "library/data/Valor.h"

class MenuDeclarantes {
 public:
  static constexpr const char* kNombre = "MenuDeclarantes";

  virtual ~MenuDeclarantes() = default;

  // The declarant window on a new declarant.
  virtual void NuevoDeclarante() = 0;
  // With one stored declarant, its returns at once; otherwise the declarant
  // list, to open one.
  virtual void AbrirDeclarante() = 0;
  // The declarant list, to delete one.
  virtual void EliminarDeclarante() = 0;
  // The returns of the recent declarant `clave`, the header editor on the
  // first.
  virtual void AbrirReciente(int32_t clave) = 0;
  // The four newest declarants (key, tax number, name; rows from 1), newest
  // first; null when there is none.
  virtual Kendrum::Valor UltimosDeclarantes() = 0;
};
