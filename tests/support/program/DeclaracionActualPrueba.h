#pragma once
// The current return and declarant as a test sets them, in place of the
// returns folder's, for as long as the stand-in lives.

#include <QString>

#include <cstdint>

#include "program/shell/arranque/DeclaracionActual.h"
#include "program/shell/ventanas/Enganche.h"

class DeclaracionActualPrueba final : public DeclaracionActual {
 public:
  DeclaracionActualPrueba() : anterior_(Enganche<DeclaracionActual>::Actual()) {
    Enganche<DeclaracionActual>::Registrar(*this);
  }
  ~DeclaracionActualPrueba() override { Enganche<DeclaracionActual>::Registrar(anterior_); }
  DeclaracionActualPrueba(const DeclaracionActualPrueba&) = delete;
  DeclaracionActualPrueba& operator=(const DeclaracionActualPrueba&) = delete;

  int32_t Ejercicio() const override { return ejercicio; }
  int16_t Periodo() const override { return periodo; }
  QString NIFDeclarante() const override { return nif; }

  int32_t ejercicio = 0;
  int16_t periodo = 0;
  QString nif;

 private:
  DeclaracionActual& anterior_;
};
