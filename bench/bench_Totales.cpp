// Totals per group of books and counts per book of a 1,000,000-record return,
// through "Kendrum.cDeclaraciones" as the returns window asks for them, and
// the three sums of the submission file: each under 300 ms. Every call starts
// on a fresh handle, so nothing kept from the last one is reused. Each of the
// three calls is timed beside its floor, the same grouped or summed query the
// library runs for it, prepared and stepped through SQLite's C API on a fresh
// handle with the library's page cache: each iteration runs call, floor,
// floor, call, and the counters of Medidas.h give the ratio and the load.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DeclaracionGrande.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cExportacion.h"
#include "tests/support/BasesPrueba.h"

namespace {

using Bench::BaseSuelo;

const int kRegistros = Bench::Tamano(1'000'000);

// The queries the library runs: the counts and sums of a return by book,
// behind both the totals per group and the counts per book, and the three
// sums of the submission file.
constexpr const char* kPorLibro =
    "SELECT CDTL, count(*), sum(BIMP), sum(CUOTA), sum(IMPTF), sum(BASEIMPCOSTE) "
    "FROM tOperadores WHERE CSCI = ? GROUP BY CDTL";
constexpr const char* kSumas =
    "SELECT sum(BIMP), sum(CUOTA), sum(IMPTF) FROM tOperadores WHERE CSCI = ?";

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

std::unique_ptr<Kendrum::cDeclaraciones> Declaraciones(const Datos& d) {
  auto objeto = Kendrum::Registro::Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones");
  objeto->mdbmod = d.bases.mod();
  return objeto;
}

// The floor: `sql` bound to the return's key, prepared and stepped to its
// last row, every column read. Answers the rows read, or -1 when the
// statement could not be prepared.
int64_t Suelo(sqlite3* base, int csci, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(base, sql, -1, &s, nullptr) != SQLITE_OK) return -1;
  sqlite3_bind_int(s, 1, csci);
  const int columnas = sqlite3_column_count(s);
  int64_t filas = 0;
  double suma = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int k = 0; k < columnas; ++k)
      suma += sqlite3_column_type(s, k) == SQLITE_TEXT ? sqlite3_column_bytes(s, k)
                                                       : sqlite3_column_double(s, k);
    ++filas;
  }
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(suma);
  return filas;
}

// Runs `llamada` and its floor `sql` as call, floor, floor, call in each
// iteration, each on a fresh handle, and reports them under `nombre`.
void FrenteSuelo(benchmark::State& estado, const std::string& nombre,
                 const std::function<void(const Datos&)>& llamada, const char* sql) {
  const Datos& d = Unica(estado);
  Bench::Tiempos tiempos[2];  // call, floor
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
      QElapsedTimer reloj;
      reloj.start();
      double segundos = 0;
      if (forma == 0) {
        llamada(d);
        segundos = Bench::Segundos(reloj);
      } else {
        // A fresh handle, closed once timed, as the library's handle is
        // closed before each call, outside its timing.
        const BaseSuelo suelo(d.bases.mod());
        const bool bien = Suelo(suelo.base, d.csci, sql) > 0;
        segundos = Bench::Segundos(reloj);
        if (!bien) estado.SkipWithError("the floor read nothing");
      }
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, nombre, tiempos[0], tiempos[1]);
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerResumen(benchmark::State& estado) {
  FrenteSuelo(
      estado, "resumen",
      [](const Datos& d) { benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci)); },
      kPorLibro);
}

void BM_ObtenerDetalles(benchmark::State& estado) {
  FrenteSuelo(
      estado, "detalles",
      [](const Datos& d) { benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci)); },
      kPorLibro);
}

// The returns window asks for both at once.
void BM_ResumenYDetalles(benchmark::State& estado) {
  const Datos& d = Unica(estado);
  for (auto _ : estado) {
    estado.PauseTiming();
    Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
    estado.ResumeTiming();
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerResumen(d.csci));
    benchmark::DoNotOptimize(Declaraciones(d)->ObtenerDetalles(d.csci));
  }
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_ObtenerTotalesPorDeclaracion(benchmark::State& estado) {
  FrenteSuelo(
      estado, "totales",
      [](const Datos& d) {
        auto e = Kendrum::Registro::Crear<Kendrum::cExportacion>("Kendrum.cExportacion");
        e->mdbmod = d.bases.mod();
        benchmark::DoNotOptimize(e->ObtenerTotalesPorDeclaracion(d.csci));
      },
      kSumas);
}

BENCHMARK(BM_ObtenerResumen)
    ->Iterations(Bench::Iteraciones(10))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObtenerDetalles)
    ->Iterations(Bench::Iteraciones(10))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenYDetalles)->Unit(benchmark::kMillisecond)->MinTime(Bench::TiempoMinimo(2));
BENCHMARK(BM_ObtenerTotalesPorDeclaracion)
    ->Iterations(Bench::Iteraciones(10))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBenchmarks(argc, argv, [] { datos.reset(); });
}
