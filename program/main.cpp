// The program Vertalo: starts up, then waits in the event loop until its main
// window is closed.
#include <QApplication>

#include "program/shell/arranque/Arranque.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  if (Arrancar(LugaresDelSistema()) != 0) return 1;
  return aplicacion.exec();
}
