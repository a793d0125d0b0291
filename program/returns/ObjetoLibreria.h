#pragma once
// An object of the outside library created by its class name, working on the
// user database the program has open. One object per call: the library's
// objects keep nothing between calls.

#include <QString>

#include <memory>

#include "library/data/Registro.h"
#include "program/shell/arranque/Globales.h"

template <class T>
std::unique_ptr<T> ObjetoLibreria(const char* clase) {
  auto objeto = Kendrum::Registro::Crear<T>(QString::fromLatin1(clase));
  objeto->mdbmod = RutaMdbMod;
  return objeto;
}
