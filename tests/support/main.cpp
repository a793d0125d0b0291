// The main of the library's test programs.
#include "tests/support/EjecutarPruebas.h"

int main(int argc, char** argv) { return Prueba::EjecutarPruebas(argc, argv); }
