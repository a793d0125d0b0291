// Totals per group of books and counts per book of a 1,000,000-record return,
// through "Kendrum.cDeclaraciones" as the returns window asks for them, and
// the three sums of the submission file: each under 300 ms.
//
// Argument 0 runs on the user database as built; argument 1 adds first the
// index that lets the totals read only an index: tOperadores (CSCI, CDTL,
// BIMP, CUOTA, IMPTF, BASEIMPCOSTE).
#include <benchmark/benchmark.h>

#include "bench/PrincipalBench.h"

#include <QCoreApplication>

#include <array>
#include <memory>

#include "bench/DeclaracionGrande.h"
#include "library/data/Registro.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cExportacion.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr int kRegistros = 1'000'000;

struct Datos {
  explicit Datos(bool conIndice) {
    csci = Bench::DeclaracionGrande(bases.mod(), kRegistros);
    if (conIndice)
      Bench::EjecutarEn(bases.mod(), QStringLiteral(
          "CREATE INDEX IF NOT EXISTS bench_Totales ON tOperadores "
          "(CSCI, CDTL, BIMP, CUOTA, IMPTF, BASEIMPCOSTE)"));
  }
  Prueba::BasesPrueba bases;
  int csci = 0;
};

// Made on first use, ended in main while the connection still exists.
std::array<std::unique_ptr<Datos>, 2> datos;

Datos& Unica(const benchmark::State& estado) {
  const auto variante = static_cast<size_t>(estado.range(0));
  if (!datos[variante]) datos[variante] = std::make_unique<Datos>(variante == 1);
  return *datos[variante];
}

std::unique_ptr<Kendrum::cDeclaraciones> Declaraciones(const Datos& d) {
  auto objeto = Kendrum::Registro::Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones");
  objeto->mdbmod = d.bases.mod();
  return objeto;
}

void BM_ObtenerResumen(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci));
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerDetalles(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci));
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

// The returns window asks for both at once.
void BM_ResumenYDetalles(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci));
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerTotalesPorDeclaracion(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    auto e = Kendrum::Registro::Crear<Kendrum::cExportacion>("Kendrum.cExportacion");
    e->mdbmod = d.bases.mod();
    benchmark::DoNotOptimize(e->ObtenerTotalesPorDeclaracion(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_ObtenerResumen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ObtenerDetalles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ResumenYDetalles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ObtenerTotalesPorDeclaracion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(argc, argv, [] { for (auto& d : datos) d.reset(); });
}
