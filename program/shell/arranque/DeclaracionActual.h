#pragma once
// What the shell reads of the current return and declarant: the month the
// code lists valid by month follow, and the tax number a fault message
// names. The shell owns this interface; the returns folder, which holds the
// current return and declarant, answers it and registers it at load time
// (Enganche).

#include <QString>

#include <cstdint>

class DeclaracionActual {
 public:
  static constexpr const char* kNombre = "DeclaracionActual";

  virtual ~DeclaracionActual() = default;

  // The current return's year.
  virtual int32_t Ejercicio() const = 0;
  // The current return's month, 1 to 12; a quarter is its last month.
  virtual int16_t Periodo() const = 0;
  // The current declarant's tax number.
  virtual QString NIFDeclarante() const = 0;
};
