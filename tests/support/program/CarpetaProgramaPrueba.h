#pragma once
// Sets the program's folder for the life of the object and gives the one
// set before back at its end.

#include "program/shell/arranque/CarpetaPrograma.h"

namespace Prueba {

class CarpetaProgramaPrueba {
 public:
  explicit CarpetaProgramaPrueba(const QString& carpeta) : anterior_(CarpetaPrograma()) {
    PonerCarpetaPrograma(carpeta);
  }
  ~CarpetaProgramaPrueba() { PonerCarpetaPrograma(anterior_); }
  CarpetaProgramaPrueba(const CarpetaProgramaPrueba&) = delete;
  CarpetaProgramaPrueba& operator=(const CarpetaProgramaPrueba&) = delete;

 private:
  QString anterior_;
};

}  // namespace Prueba
