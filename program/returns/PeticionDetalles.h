#pragma once
// The detail listing's request built from the details panel: for each of the
// seven book sections a range "de" / "a" of 1-based record numbers, corrected
// as the user leaves a box, and the BufferPeticionDetalles the listing reads.

#include <QString>

#include <array>
#include <cstdint>

#include "library/data/Valor.h"

namespace PeticionDetalles {

// The sections in their fixed order: the request key and the suffix of the
// panel's boxes (cnuDetTotal<sufijo>, cnuDetDe<sufijo>, cnuDetA<sufijo>).
struct Seccion {
  const char* clave;
  const char* sufijo;
};
inline constexpr std::array<Seccion, 7> kSecciones = {{{"exp", "Exp"},
                                                       {"expI", "ExpIGIC"},
                                                       {"bie", "Bie"},
                                                       {"bieI", "BieIGIC"},
                                                       {"rec", "Rec"},
                                                       {"recI", "RecIGIC"},
                                                       {"int", "Intra"}}};

// One section's boxes as numbers, and the count box's text.
struct Rango {
  int64_t total = 0;
  int64_t de = 0;
  int64_t a = 0;
  QString textoTotal;
};

// The range after the user left the "de" box (`desde`) or the "a" box: the
// box left holds at most the count, and "a" is at least "de".
Rango Corregir(Rango rango, bool desde);

// Rows 0 to 3 (key, first and last 0-based position, count text) by one
// column per section whose "a" is above 0, in the fixed order; one empty
// column when none is.
Kendrum::Valor Construir(const std::array<Rango, 7>& rangos);

// True when `peticion` requests no section (its one column is empty): the
// listing would hold nothing.
bool SinSecciones(const Kendrum::Valor& peticion);

}  // namespace PeticionDetalles
