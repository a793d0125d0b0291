#pragma once
// The validation faults of one form, as the fault list shows them: row 0 the
// group of the field concerned, row 1 the validation code, one column per
// fault in the order the checks found them.

#include <cstdint>
#include <utility>
#include <vector>

#include "library/data/Valor.h"

class ErroresPorControl {
 public:
  void Anadir(int16_t grupo, int16_t codigo) { fallos_.emplace_back(grupo, codigo); }
  bool Vacio() const { return fallos_.empty(); }
  // The array (0 To 1, 0 To n - 1); null when there is no fault.
  Kendrum::Valor Matriz() const;

 private:
  std::vector<std::pair<int16_t, int16_t>> fallos_;
};

// Shows the faults of such an array in the fault list, modally, and returns
// when the user closed it.
void MostrarListaErrores(const Kendrum::Valor& errores);
