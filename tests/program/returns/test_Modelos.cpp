#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/RegistroModelos.h"
#include "tests/program/returns/ModelosPrueba.h"

namespace {

using ModelosTest = ModelosPrueba;

TEST_F(ModelosTest, TheShellReachesTheSharedInstancesByName) {
  EXPECT_EQ(RegistroModelos::Obtener(QStringLiteral("objDeclarante")), &objDeclarante());
  EXPECT_EQ(RegistroModelos::Obtener(QStringLiteral("objListaDeclaraciones")),
            &objListaDeclaraciones());
  objDeclarante().NIF = QStringLiteral("12345678Z");
  EXPECT_EQ(LeerPropiedad(&objDeclarante(), "NIF").toString(), QStringLiteral("12345678Z"));
  try {
    RegistroModelos::Obtener(QStringLiteral("objNoExiste"));
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloCrearObjeto);
  }
  try {
    LeerPropiedad(&objDeclarante(), "NoExiste");
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), 438);
  }
}

TEST_F(ModelosTest, TheMenuStateReadsTheRecentDeclarantsThroughTheDeclarantModel) {
  Declarante(QStringLiteral("12345678Z"));
  const int32_t ultimo = Declarante(QStringLiteral("B12345674"));
  objGeneral().HabilitarMenu();
  const Kendrum::Matriz& filas = objDeclarante().vBufferUltimos.matriz();
  ASSERT_EQ(filas.UBound(2), 2);
  EXPECT_EQ(filas(0, 1).Entero32(), ultimo);
}

}  // namespace
