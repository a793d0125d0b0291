/*
 * Checks that the shell's hooks reach the shared models that the returns code works on. Each test
 * changes a model through objDeclarante() or objListaDeclaraciones() and reads the outcome through
 * Enganche, so a hook left unconnected or bound to another object would show up.
 */
#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/DeclaracionActual.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/MenuDeclarantes.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Enganche.h"
#include "tests/program/returns/ModelosPrueba.h"

namespace {

using ModelosTest = ModelosPrueba;

TEST_F(ModelosTest, TheShellReadsTheCurrentReturnAndDeclarantThroughItsHook) {
  objListaDeclaraciones().Ejercicio = 2015;
  objListaDeclaraciones().Periodo = 6;
  objDeclarante().NIF = QStringLiteral("12345678Z");
  const DeclaracionActual& actual = Enganche<DeclaracionActual>::Actual();
  EXPECT_EQ(actual.Ejercicio(), 2015);
  EXPECT_EQ(actual.Periodo(), 6);
  EXPECT_EQ(actual.NIFDeclarante(), QStringLiteral("12345678Z"));
  // Changed after `actual` was obtained: the hook has to read the model at each call, since a copy
  // taken earlier would still answer "12345678Z".
  objDeclarante().NIF = QStringLiteral("B12345674");
  EXPECT_EQ(actual.NIFDeclarante(), QStringLiteral("B12345674"));
}

TEST_F(ModelosTest, TheMenuStateReadsTheRecentDeclarantsThroughTheDeclarantModel) {
  Declarante(QStringLiteral("12345678Z"));
  const int32_t ultimo = Declarante(QStringLiteral("B12345674"));
  objGeneral().HabilitarMenu();
  const Kendrum::Matriz& filas = objDeclarante().vBufferUltimos.matriz();
  // Two declarants occupy columns 1 and 2, with the one added last in column 1. The check is an
  // ASSERT because the next line indexes that column.
  ASSERT_EQ(filas.UBound(2), 2);
  EXPECT_EQ(filas(0, 1).Entero32(), ultimo);
  EXPECT_EQ(Enganche<MenuDeclarantes>::Actual().UltimosDeclarantes().matriz().UBound(2), 2);
}

}  // namespace
