#pragma once
// The fixture of the listing tests that read a return from the store: a
// fresh user database of the fixture as the program's own, Spanish, and the
// listing's header.

#include <QString>

#include "program/output/impresion/ListadoDetalles.h"
#include "program/shell/arranque/Globales.h"
#include "tests/library/store/DeclaracionesPrueba.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace Prueba {

// The databases of the fixture as the program's own, for one test.
class RutasPrueba {
 public:
  RutasPrueba(const QString& mod, const QString& lec) : mod_(RutaMdbMod), lec_(RutaMdbLec) {
    RutaMdbMod = mod;
    RutaMdbLec = lec;
  }
  ~RutasPrueba() {
    RutaMdbMod = mod_;
    RutaMdbLec = lec_;
  }
  RutasPrueba(const RutasPrueba&) = delete;
  RutasPrueba& operator=(const RutasPrueba&) = delete;

 private:
  QString mod_;
  QString lec_;
};

class ListadoDeBase : public PruebaDeclaraciones::Fixture {
 protected:
  QString Ruta() const { return bases.Ruta(QStringLiteral("Detalles.txt")); }

  IdiomaPrueba idioma_{kCastellano};
  RutasPrueba rutas_{bases.mod(), bases.lec()};
  CabeceraListado cabecera_ = CabeceraDePrueba();
};

}  // namespace Prueba
