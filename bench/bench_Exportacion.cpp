// The rows of the submission file of a 100,000-record return, read one by one
// through "Kendrum.cExportacion" as the file writer reads them: at least
// 200,000 rows per second, and memory that does not grow with the return
// (the counter rss_kB stays flat from 10,000 to 300,000 records; the whole
// table at once, for comparison, takes hundreds of megabytes).
#include <QCoreApplication>
#include <QFile>

#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/store/cExportacion.h"
#include "tests/support/BasesPrueba.h"

namespace {

struct Datos {
  explicit Datos(int registros) : csci(Bench::DeclaracionGrande(bases.mod(), registros)) {}
  Prueba::BasesPrueba bases;
  int csci;
};

// Made on first use, ended in main while the connection still exists.
std::map<int, std::unique_ptr<Datos>> datos;

Datos& Unica(int registros) {
  auto& d = datos[registros];
  if (!d) d = std::make_unique<Datos>(registros);
  return *d;
}

// Resident memory of the process, in kB.
double MemoriaResidente() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith("VmRSS:")) return linea.mid(6).trimmed().split(' ').first().toDouble();
  return 0;
}

void BM_LeerDeclaradosParaFichero(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  Datos& d = Unica(registros);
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
  Datos& d = Unica(registros);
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
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObtenerDeclaradosParaFichero)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(argc, argv, [] { datos.clear(); });
}
