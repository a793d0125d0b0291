// The program Vertalo: starts up, then waits in the event loop until its main
// window is closed.
#include <QApplication>

#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/MemoriaProceso.h"
#include "program/shell/principal/IconoPrograma.h"

int main(int argc, char** argv) {
  AjustarMemoriaProceso();
  QApplication aplicacion(argc, argv);
  // Every window of the program shows it unless it sets its own.
  QApplication::setWindowIcon(IconoPrograma());
  if (Arrancar(LugaresDelSistema()) != 0) return 1;
  return aplicacion.exec();
}
