#pragma once
// Makes two databases the program's own for the life of the object and gives
// the ones set before back at its end, whatever the test does meanwhile.

#include <QString>

#include "program/shell/arranque/Globales.h"

namespace Prueba {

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

}  // namespace Prueba
