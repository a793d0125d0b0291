// The submission file of a large return, written as the program writes it:
// rows read one by one through the library, built, encoded and saved through
// a temporary file. At least 200,000 records per second, and memory that does
// not grow with the return: the counter rss_kB, the growth of the resident
// memory while writing, stays flat from 100,000 to 1,000,000 records. It is
// taken after one pass that is not measured, in which the library's page
// cache (at most 32 MB) fills as it does for any large return.

#include <benchmark/benchmark.h>

#include "bench/DatosGrandes.h"
#include "bench/PrincipalBench.h"
#include "program/output/EscritorSoporte.h"
#include "program/shell/arranque/Globales.h"

namespace {

using Bench::DatosDe;
using Bench::DatosGrandes;
using Bench::MemoriaResidente;

void BM_FicheroEnvioUnico(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  RutaMdbMod = d.bases.mod();
  const DatosEnvio envio{.Ejercicio = 2015,
                         .Periodo = 1,
                         .Periodicidad = 1,
                         .ModoPresentacion = 1,
                         .NIF = QStringLiteral("12345678Z"),
                         .nombre = QStringLiteral("DECLARANTE")};
  const DeclaracionEnvio declaracion{.CodDecla = d.csci, .SECDECI = 1};
  const QString ruta = d.bases.Ruta(QStringLiteral("LR15.txt"));
  GrabarDeclaracionesParaEnvioFicheroUnico(envio, declaracion, ruta);
  double crecimiento = 0;
  for (auto _ : estado) {
    const double antes = MemoriaResidente();
    int64_t lineas = 0;
    const SeguimientoEscritura seguimiento{.alAvanzar = [&](int32_t n) {
      lineas += n;
      if (lineas % 100'000 < n) crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
    }};
    GrabarDeclaracionesParaEnvioFicheroUnico(envio, declaracion, ruta, seguimiento);
    crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
    if (lineas != registros + 1) estado.SkipWithError("records missing");
  }
  estado.SetItemsProcessed(estado.iterations() * registros);
  estado.counters["rss_kB"] = crecimiento;
}

BENCHMARK(BM_FicheroEnvioUnico)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, Bench::LiberarDatos); }
