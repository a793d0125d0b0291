// Esc in the import and file-validation windows presses their Cerrar, which
// cancels a run while one goes on and leaves otherwise.
#include <QPushButton>

#include "program/shell/ventanas/TeclasTrabajo.h"
#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"

namespace {

using EscEjecucion = VentanasEjecucionPrueba;

TEST_F(EscEjecucion, EscPressesCerrar) {
  for (const char* nombre : {"frmImpDeclarados_718", "frmValidacionFichero_718"}) {
    SCOPED_TRACE(nombre);
    QWidget* v = Abrir(nombre, {});
    const auto* teclas = v->findChild<TeclasTrabajo*>();
    ASSERT_TRUE(teclas);
    EXPECT_EQ(teclas->BotonDeSalida(), v->findChild<QPushButton*>(QStringLiteral("cmdCerrar")));
    delete v;
  }
}

}  // namespace
