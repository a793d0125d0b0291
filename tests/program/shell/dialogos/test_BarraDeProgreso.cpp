#include <QProgressBar>
#include <QPushButton>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "program/shell/arranque/Globales.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "tests/support/program/Modales.h"

namespace {

struct Paso {
  int32_t pasos;
  bool cancelarAntes;  // the user clicks Cancelar before this step
  bool respuesta;
  bool visibleDespues;
  int valorBarra;
};

struct Caso {
  const char* nombre;
  int32_t maximo;
  std::vector<Paso> pasos;
};

TEST(BarraDeProgreso, StepsCancelAndMaximum) {
  const Caso casos[] = {
      {"maximum 3 in three steps",
       3,
       {{1, false, false, true, 1}, {1, false, false, true, 2}, {1, false, false, false, 3}}},
      {"a step past the maximum closes without a last update",
       3,
       {{1, false, false, true, 1}, {5, false, false, false, 1}}},
      {"cancel during a step", 3, {{1, false, false, true, 1}, {1, true, true, false, 1}}},
      {"maximum 0 closes at once whatever the cancel mark", 0, {{1, true, false, false, 0}}},
  };
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  auto* cancelar = Prueba::Hijo<QPushButton>(&barra, QStringLiteral("cmdCancelar"));
  ASSERT_NE(cancelar, nullptr);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ProgresoMaximo = c.maximo;
    barra.setTitulo(QStringLiteral("Working"));
    barra.show();
    for (const Paso& p : c.pasos) {
      if (p.cancelarAntes) cancelar->click();
      EXPECT_EQ(AvanzarProgreso(p.pasos), p.respuesta);
      EXPECT_EQ(barra.isVisible(), p.visibleDespues);
      EXPECT_EQ(barra.bpgGeneral()->value(), p.valorBarra);
    }
    EXPECT_EQ(ProgresoActual, 0) << "closing sets the counter back";
    EXPECT_EQ(ProgresoMaximo, c.maximo) << "the maximum stays for the caller";
  }
}

TEST(BarraDeProgreso, NextOperationStartsFromAnEmptyBar) {
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  ProgresoMaximo = 2;
  barra.show();
  EXPECT_FALSE(AvanzarProgreso(2));
  barra.show();
  EXPECT_EQ(barra.bpgGeneral()->value(), 0);
  EXPECT_EQ(barra.bpgGeneral()->maximum(), 2);
  EXPECT_FALSE(AvanzarProgreso(1));
  EXPECT_EQ(barra.bpgGeneral()->value(), 1);
  barra.close();
  EXPECT_EQ(ProgresoActual, 0);
}

TEST(BarraDeProgreso, ManySmallStepsMoveTheBarInLargerOnesAndItCatchesUp) {
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  // The bar's own clock, moved by hand; the steady one comes back at the end.
  int64_t ahora = 1000;
  barra.PonerReloj([&ahora] { return ahora; });
  struct RelojDeVuelta {
    frmBarraDeProgreso_718& barra;
    ~RelojDeVuelta() { barra.PonerReloj({}); }
  } vuelta{barra};
  ProgresoMaximo = 100'000;
  barra.show();
  // Steps of a thousandth, one a millisecond: for 50 ms the bar stands still.
  for (int i = 1; i <= 50; ++i) {
    ++ahora;
    EXPECT_FALSE(AvanzarProgreso(100));
    EXPECT_EQ(barra.bpgGeneral()->value(), 0) << i;
  }
  // Past 50 ms, the next small step shows where the work is.
  ++ahora;
  EXPECT_FALSE(AvanzarProgreso(100));
  EXPECT_EQ(barra.bpgGeneral()->value(), 5'100);
  // A step under 1/50 waits for the next 50 ms again; a large one shows at once.
  ahora += 50;
  EXPECT_FALSE(AvanzarProgreso(1'000));
  EXPECT_EQ(barra.bpgGeneral()->value(), 5'100);
  EXPECT_FALSE(AvanzarProgreso(10'000));
  EXPECT_EQ(barra.bpgGeneral()->value(), 16'100);
  barra.close();
  EXPECT_EQ(ProgresoActual, 0);
}

}  // namespace
