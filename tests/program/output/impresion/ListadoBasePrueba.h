#pragma once
// The fixture of the listing tests that read a return from the store: a
// fresh user database of the fixture as the program's own, Spanish, and the
// listing's header.

#include <QString>

#include "program/output/impresion/ListadoDetalles.h"
#include "tests/library/store/DeclaracionesPrueba.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/RutasPrueba.h"

namespace Prueba {

class ListadoDeBase : public PruebaDeclaraciones::Fixture {
 protected:
  QString Ruta() const { return bases.Ruta(QStringLiteral("Detalles.txt")); }

  IdiomaPrueba idioma_{kCastellano};
  RutasPrueba rutas_{bases.mod(), bases.lec()};
  CabeceraListado cabecera_ = CabeceraDePrueba();
};

}  // namespace Prueba
