// A fault inside a table class reaches the program with both location texts,
// the public class's first.
#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "library/store/cExportacion.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;

namespace {

// Checks how faults nest when a public class calls a table class. The test renames tables away so
// that queries on them fail in the engine, then runs a table of member calls, each paired with the
// text its fault must begin with. One loop catches each fault and checks its number, table and
// text.
class FallosAnidadosTest : public PruebaDeclaraciones::Fixture {};

TEST_F(FallosAnidadosTest, BothLocationsComeBeforeTheEngineText) {
  // Without these tables every query of the members fails in the engine.
  Ejecutar("ALTER TABLE tOperadores RENAME TO tOperadoresOtra");
  Ejecutar("ALTER TABLE TDeclarante RENAME TO TDeclaranteOtra");
  auto declaraciones = Crear<cDeclaraciones>("Kendrum.cDeclaraciones");
  auto declarante = Crear<cDeclarante>("Kendrum.cDeclarante");
  auto exportacion = Crear<cExportacion>("Kendrum.cExportacion");
  Ejecutar("INSERT INTO TDeclaraciones (CSDE, EJERCICIO) VALUES (1, 2015)");
  // The first index is the field (0 to 3) and the second the section, so this asks for a single
  // section; fields 1 and 3 stay unset.
  Matriz peticion = Matriz::Tabla(0, 3, 0, 0);
  peticion(0, 0) = "exp";
  peticion(2, 0) = 5;

  // A trailing space in the expected text pins the end of the member name. Entries without one,
  // such as ObtenerResumen, would also accept a longer name.
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"cDeclaraciones.ObtenerDeclaraciones cTDeclaraciones.ObtenerDeclaraciones ",
       [&] { declaraciones->ObtenerDeclaraciones(1); }},
      {"cDeclaraciones.ObtenerResumen cTDeclaraciones.ObtenerResumen",
       [&] { declaraciones->ObtenerResumen(1); }},
      {"cDeclaraciones.ObtenerDetalles cTDeclaraciones.ObtenerDetalles",
       [&] { declaraciones->ObtenerDetalles(1); }},
      {"cDeclaraciones.ImprimirDetalles cTDeclaraciones.ImprimirDetalles",
       [&] { declaraciones->ImprimirDetalles(1, Valor(peticion), true); }},
      {"cExportacion.ObtenerTotalesPorDeclaracion cTDeclaraciones.ObtenerTotalesPorDeclaracion ",
       [&] { exportacion->ObtenerTotalesPorDeclaracion(1); }},
      {"cExportacion.ObtenerDeclaradosParaFichero cTDeclarados.ObtenerDeclaradosParaFichero ",
       [&] { exportacion->ObtenerDeclaradosParaFichero(1); }},
      {"cDeclarante.ObtenerDeclarantes cTDeclarante.ObtenerDeclarantes ",
       [&] { declarante->ObtenerDeclarantes(); }},
      {"cDeclarante.ObtenerUltimosDeclarantes cTDeclarante.ObtenerUltimosDeclarantes ",
       [&] { declarante->ObtenerUltimosDeclarantes(); }},
  };
  for (const auto& [lugares, llamada] : casos) {
    try {
      llamada();
      // Unlike FAIL, this does not return from the test, so the remaining cases still run.
      ADD_FAILURE() << lugares << ": the missing table must be a fault";
    } catch (const Fallo& f) {
      EXPECT_EQ(f.Numero(), FalloTablaNoEncontrada) << f.what();
      // Either renamed table is accepted, because the cases do not say which one their query
      // misses.
      EXPECT_TRUE(f.Tabla() == "tOperadores" || f.Tabla() == "TDeclarante") << f.what();
      EXPECT_TRUE(f.Descripcion().startsWith(lugares)) << f.what();
      EXPECT_TRUE(f.Descripcion().contains("no such table")) << f.what();
    }
  }
}

}  // namespace
