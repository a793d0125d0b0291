// Record-line clean-up of the outside library over a 100,000-line file: every
// imported line passes through it, within the import's 50,000 lines/s.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Humo.h"
#include "tressa/cMiscelaneos.h"

namespace {

// 100,000 lines of 500 characters; one in ten holds an accented letter that
// the clean-up must replace.
std::vector<QString> LineasDePrueba() {
  const int cuantas = Bench::Tamano(100'000);
  std::vector<QString> lineas;
  lineas.reserve(cuantas);
  for (int i = 0; i < cuantas; ++i) {
    QString linea = QStringLiteral("2718") + QString(496, u'A');
    if (i % 10 == 0) linea[250] = QChar(u'\u00C1');
    lineas.push_back(linea);
  }
  return lineas;
}

void BM_LimpiarFichero(benchmark::State& estado) {
  const std::vector<QString> lineas = LineasDePrueba();
  const QString blanco = QStringLiteral(" ");
  for (auto _ : estado) {
    for (const QString& linea : lineas) {
      Tressa::cMiscelaneos misc;  // one object per line, as the import does
      benchmark::DoNotOptimize(misc.ValidarCaracErrEnImp(linea, blanco));
    }
  }
  estado.SetItemsProcessed(estado.iterations() * qint64(lineas.size()));
}
BENCHMARK(BM_LimpiarFichero)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
