#pragma once
// A test that stands in for one of the program's windows in the window
// registry gives the program's own window back when it ends, so that the
// tests after it in the same process meet the real window.

#include <QString>
#include <QWidget>

#include "program/shell/ventanas/RegistroVentanas.h"

namespace Prueba {

// Registers the program's window class `Ventana` under `nombre` again.
template <class Ventana>
void DevolverVentana(const char* nombre) {
  RegistroVentanas::Registrar(QString::fromLatin1(nombre),
                              [](QWidget* padre) -> QWidget* { return new Ventana(padre); });
}

}  // namespace Prueba
