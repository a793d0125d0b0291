// Totals per group of books and counts per book of a 1,000,000-record return,
// through "Kendrum.cDeclaraciones" as the returns window asks for them, and
// the three sums of the submission file: each under 300 ms. Every iteration
// starts on a fresh handle, so nothing kept from the last one is reused.
#include <QCoreApplication>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cExportacion.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr int kRegistros = 1'000'000;

struct Datos {
  Datos() { csci = Bench::DeclaracionGrande(bases.mod(), kRegistros); }
  Prueba::BasesPrueba bases;
  int csci = 0;
};

// Made on first use, ended in main while the connection still exists.
std::unique_ptr<Datos> datos;

Datos& Unica(benchmark::State&) {
  if (!datos) datos = std::make_unique<Datos>();
  return *datos;
}

// Closes the handle outside the timing: the next call opens the file afresh.
void Frio(benchmark::State& estado, const Datos& d) {
  estado.PauseTiming();
  Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
  estado.ResumeTiming();
}

std::unique_ptr<Kendrum::cDeclaraciones> Declaraciones(const Datos& d) {
  auto objeto = Kendrum::Registro::Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones");
  objeto->mdbmod = d.bases.mod();
  return objeto;
}

void BM_ObtenerResumen(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    Frio(estado, d);
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerDetalles(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    Frio(estado, d);
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

// The returns window asks for both at once.
void BM_ResumenYDetalles(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    Frio(estado, d);
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci));
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerTotalesPorDeclaracion(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    Frio(estado, d);
    auto e = Kendrum::Registro::Crear<Kendrum::cExportacion>("Kendrum.cExportacion");
    e->mdbmod = d.bases.mod();
    benchmark::DoNotOptimize(e->ObtenerTotalesPorDeclaracion(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_ObtenerResumen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ObtenerDetalles)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ResumenYDetalles)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ObtenerTotalesPorDeclaracion)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(argc, argv, [] { datos.reset(); });
}
