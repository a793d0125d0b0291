/*
 * Hands out a new store object on each call, already pointed at the user database, and extends
 * save buffers.
 */
#include "program/records/AlmacenDeclarados.h"

#include "library/data/Registro.h"
#include "program/shell/arranque/Globales.h"

std::unique_ptr<Kendrum::cDeclarado> AlmacenDeclarados() {
  auto almacen =
      Kendrum::Registro::Crear<Kendrum::cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
  almacen->mdbmod = RutaMdbMod;
  return almacen;
}

int AmpliarBuffer(Kendrum::Matriz& buffer, int n) {
  const int primero = buffer.UBound() + 1;
  // An upper bound of 4 and n = 3 give a bound of 7, and 5 is returned.
  buffer.RedimPreservar(primero + n - 1);
  return primero;
}
