// Esc in the print and save dialog presses its Cancelar.
#include <QPushButton>

#include <memory>

#include "program/output/frmImprimirGrabar_718.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

using EscImprimirGrabar = ImprGrabarPrueba;

// Setting ProcImprimir comes before building the dialog, which is shown without running it
// modally. BotonDeSalida must give the very button found under the name cmdCancelar.
TEST_F(EscImprimirGrabar, EscPressesCancelar) {
  Declaracion(1);
  objImprGrabar().ProcImprimir = 1;
  const auto dialogo = std::make_unique<frmImprimirGrabar_718>();
  dialogo->show();
  EXPECT_EQ(Prueba::BotonDeSalida(dialogo.get()),
            dialogo->findChild<QPushButton*>(QStringLiteral("cmdCancelar")));
}

}  // namespace
