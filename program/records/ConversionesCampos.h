#pragma once
// A load row's text as the type of the field it fills, for the types the
// library's conversions do not give; a text that is no number is fault 13,
// one out of the type's range fault 6.

#include <cstdint>

#include "library/data/Valor.h"

uint8_t AByte(const Kendrum::Valor& v);
float AReal32(const Kendrum::Valor& v);
