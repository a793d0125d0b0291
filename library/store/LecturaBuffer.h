#pragma once
// Readings of a save form's slots shared by the checks on save: the slots are
// read as the caller put them, before the save converts them.

#include <QString>

#include <cstdint>
#include <initializer_list>

#include "library/data/Valor.h"

namespace Kendrum::Almacen {

// Operation keys that carry collection and payment data (cash criterion).
inline const QString kClavesOperacionCobroPago = QStringLiteral("Z12345678");

// The operation key is one of those (an empty key is not).
inline bool EsClaveCobroPago(QStringView cdo) {
  if (cdo.size() == 1) return kClavesOperacionCobroPago.contains(cdo[0]);
  return !cdo.isEmpty() && kClavesOperacionCobroPago.contains(cdo);
}

// The slot as text (an empty slot gives empty text).
QString Texto(const Matriz& buffer, int slot);
// Every character a digit or "-" (empty text passes).
bool Numerico(const Matriz& buffer, int slot);
// A valid yyyymmdd date, or a blank or zero one.
bool Fecha(const Matriz& buffer, int slot);
// The slot as a number; an empty slot (or blank text) is 0, other text that is
// not a number is the conversion fault.
double Numero(const Matriz& buffer, int slot);
// Blank once leading and trailing blanks are removed.
bool EnBlanco(const Matriz& buffer, int slot);
// The text is one of `opciones` (whole, case-sensitive).
bool EsUnoDe(const QString& texto, std::initializer_list<const char16_t*> opciones);

// The return month yyyymm: the text of slot 19 followed by slot 20 in two
// digits.
QString TextoMesDeclaracion(const Matriz& buffer);
int32_t MesDeclaracion(const Matriz& buffer);

// The record's operation key is a cash key: not empty and found in
// kClavesOperacionCobroPago.
bool ClaveCobroPago(const Matriz& buffer);

}  // namespace Kendrum::Almacen
