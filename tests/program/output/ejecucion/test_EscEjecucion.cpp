// Esc in the import and file-validation windows presses their Cerrar, which
// cancels a run while one goes on and leaves otherwise.
#include <QPushButton>

#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

using EscEjecucion = VentanasEjecucionPrueba;

TEST_F(EscEjecucion, EscPressesCerrar) {
  for (const char* nombre : {"frmImpDeclarados_718", "frmValidacionFichero_718"}) {
    SCOPED_TRACE(nombre);
    QWidget* v = Abrir(nombre, {});
    EXPECT_EQ(Prueba::BotonDeSalida(v), v->findChild<QPushButton*>(QStringLiteral("cmdCerrar")));
    delete v;
  }
}

}  // namespace
