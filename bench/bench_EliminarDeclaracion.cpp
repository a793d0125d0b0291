// Deleting a 100,000-record return through "Kendrum.cDeclaraciones": its own
// data, its records and the return, in one transaction, in under 2 seconds.
#include <QCoreApplication>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "bench/Humo.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/store/cDeclaraciones.h"
#include "tests/support/BasesPrueba.h"

namespace {

const int kRegistros = Bench::Tamano(100'000);

void BM_EliminarDeclaracion(benchmark::State& estado) {
  Prueba::BasesPrueba bases;
  // Another return of the same size stays, so the delete works on tables that
  // hold more than the return it deletes.
  Bench::DeclaracionGrande(bases.mod(), kRegistros);
  for (auto _ : estado) {
    estado.PauseTiming();
    const int csci = Bench::DeclaracionGrande(bases.mod(), kRegistros);
    auto d = Kendrum::Registro::Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones");
    d->mdbmod = bases.mod();
    estado.ResumeTiming();
    if (!d->EliminarDeclaracion(csci)) estado.SkipWithError("not deleted");
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_EliminarDeclaracion)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iteraciones(5));

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
