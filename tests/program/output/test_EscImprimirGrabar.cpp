// Esc in the print and save dialog presses its Cancelar.
#include <QPushButton>

#include <memory>

#include "program/output/frmImprimirGrabar_718.h"
#include "program/shell/ventanas/TeclasTrabajo.h"
#include "tests/program/output/ImprGrabarPrueba.h"

namespace {

using EscImprimirGrabar = ImprGrabarPrueba;

TEST_F(EscImprimirGrabar, EscPressesCancelar) {
  Declaracion(1);
  objImprGrabar().ProcImprimir = 1;
  const auto dialogo = std::make_unique<frmImprimirGrabar_718>();
  const auto* teclas = dialogo->findChild<TeclasTrabajo*>();
  ASSERT_TRUE(teclas);
  dialogo->show();
  EXPECT_EQ(teclas->BotonDeSalida(),
            dialogo->findChild<QPushButton*>(QStringLiteral("cmdCancelar")));
}

}  // namespace
