#pragma once
// Sets the interface language offset for one test and puts the former one back.

#include <cstdint>

#include "program/resources/TablaCadenas.h"

inline constexpr int32_t kCastellano = 0;
inline constexpr int32_t kEuskera = 10000;

class IdiomaPrueba {
 public:
  explicit IdiomaPrueba(int32_t base) : anterior_(BaseIdioma) { BaseIdioma = base; }
  ~IdiomaPrueba() { BaseIdioma = anterior_; }
  IdiomaPrueba(const IdiomaPrueba&) = delete;
  IdiomaPrueba& operator=(const IdiomaPrueba&) = delete;

 private:
  int32_t anterior_;
};
