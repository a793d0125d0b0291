// The rows of the submission file of a 100,000-record return, read one by one
// through "Kendrum.cExportacion" as the file writer reads them: at least
// 200,000 rows per second, and memory that does not grow with the return
// (the counter rss_kB stays flat from 10,000 to 300,000 records; the whole
// table at once, for comparison, takes hundreds of megabytes).
#include <QCoreApplication>

#include <vector>

#include <benchmark/benchmark.h>

#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/store/cExportacion.h"

namespace {

using Bench::DatosDe;
using Bench::DatosGrandes;
using Bench::MemoriaResidente;

void BM_LeerDeclaradosParaFichero(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  std::vector<QString> fila;
  int64_t leidas = 0;
  double crecimiento = 0;
  for (auto _ : estado) {
    const double antes = MemoriaResidente();
    auto e = Kendrum::Registro::Crear<Kendrum::cExportacion>("Kendrum.cExportacion");
    e->mdbmod = d.bases.mod();
    auto lector = e->LeerDeclaradosParaFichero(d.csci);
    int n = 0;
    while (lector->Siguiente(fila)) {
      benchmark::DoNotOptimize(fila.data());
      ++n;
      if (n == registros / 2) crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
    }
    crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
    leidas += n;
    if (n != registros) estado.SkipWithError("rows missing");
  }
  estado.SetItemsProcessed(leidas);
  estado.counters["rss_kB"] = crecimiento;
}

// The whole table at once, for comparison: memory grows with the return.
void BM_ObtenerDeclaradosParaFichero(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  double crecimiento = 0;
  for (auto _ : estado) {
    const double antes = MemoriaResidente();
    auto e = Kendrum::Registro::Crear<Kendrum::cExportacion>("Kendrum.cExportacion");
    e->mdbmod = d.bases.mod();
    const Kendrum::Valor tabla = e->ObtenerDeclaradosParaFichero(d.csci);
    crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
    benchmark::DoNotOptimize(&tabla);
  }
  estado.SetItemsProcessed(estado.iterations() * registros);
  estado.counters["rss_kB"] = crecimiento;
}

BENCHMARK(BM_LeerDeclaradosParaFichero)
    ->Arg(Bench::Tamano(10'000))
    ->Arg(Bench::Tamano(100'000))
    ->Arg(Bench::Tamano(300'000))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObtenerDeclaradosParaFichero)
    ->Arg(Bench::Tamano(100'000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, Bench::LiberarDatos); }
