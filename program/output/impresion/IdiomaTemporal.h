#pragma once
// The interface language switched for a few texts and put back however the
// scope ends, a fault included: the printed form writes its date in both
// languages whatever language the user works in.

#include <cstdint>

#include "program/resources/TablaCadenas.h"

class IdiomaTemporal {
 public:
  explicit IdiomaTemporal(int32_t base) : anterior_(BaseIdioma) { BaseIdioma = base; }
  ~IdiomaTemporal() { BaseIdioma = anterior_; }
  IdiomaTemporal(const IdiomaTemporal&) = delete;
  IdiomaTemporal& operator=(const IdiomaTemporal&) = delete;

 private:
  int32_t anterior_;
};
