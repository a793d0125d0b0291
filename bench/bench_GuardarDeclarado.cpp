// Saving declared records without checks through "Kendrum.cDeclarado", one
// object per record as the line import does, over the four books in turn.
// Inside one outer transaction (the import's run) and, for comparison, with
// each save its own transaction committed to disk.
#include <QCoreApplication>

#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "bench/Humo.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cDeclarado.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

void Guardar(benchmark::State& state, bool enTransaccion) {
  const int registros = static_cast<int>(state.range(0));
  const Matriz modelos[] = {
      Prueba::BufferValido(QStringLiteral("E"), 1), Prueba::BufferValido(QStringLiteral("R"), 1),
      Prueba::BufferValido(QStringLiteral("I"), 1), Prueba::BufferValido(QStringLiteral("U"), 1)};
  for (auto _ : state) {
    state.PauseTiming();
    auto bases = std::make_unique<Prueba::BasesPrueba>();
    bases->CrearDeclaraciones({1});
    cConexionDAO& conexion = ConexionGlobal();
    conexion.mdb(bd718mod);
    conexion.InicializaBD(bases->mod());
    std::optional<cConexionDAO::Transaccion> ejecucion;
    if (enTransaccion) ejecucion.emplace(conexion);
    state.ResumeTiming();

    for (int i = 0; i < registros; ++i) {
      Matriz buffer = modelos[i % 4];
      buffer(SlotGuardar::IDFACTURA) = Valor(QString::number(i));
      auto declarado = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
      declarado->mdbmod = bases->mod();
      declarado->EjercicioDestino = 2014;
      benchmark::DoNotOptimize(declarado->GuardarDeclarado(Valor(std::move(buffer)), false));
    }
    if (ejecucion) ejecucion->Confirmar();

    state.PauseTiming();
    ejecucion.reset();
    if (bases->ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt() !=
        registros)
      state.SkipWithError("not every record was saved");
    bases.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * registros);
}

void BM_GuardarDeclaradoEnTransaccion(benchmark::State& state) { Guardar(state, true); }
void BM_GuardarDeclaradoSinTransaccion(benchmark::State& state) { Guardar(state, false); }

BENCHMARK(BM_GuardarDeclaradoEnTransaccion)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// Each save commits to disk: far fewer records keep the run short.
BENCHMARK(BM_GuardarDeclaradoSinTransaccion)
    ->Arg(Bench::Tamano(2'000))
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
