// The submission file of a large return, written as the program writes it
// (rows read one by one through the library, built, encoded and saved through
// a temporary file), beside its floor: the same rows read through SQLite's C
// API with the statement the library's reader runs, and the bytes the program
// wrote written to a file of the same size in the same folder, one record per
// row read. Each iteration runs file, floor, floor, file; the counters of
// Medidas.h give the ratio and the machine's load. The goal: within 1.1 times
// the floor, and memory that does not grow with the return: the counter
// rss_kB, the growth of the resident memory while the program writes, stays
// flat from 100,000 to 1,000,000 records. Both ways keep their database handle
// from one run to the next, and are timed after one pass that is not measured,
// in which each handle's page cache (at most 32 MB) fills as it does for any
// large return.

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/store/DeclaradosFichero.h"
#include "program/output/soporte/EscritorSoporte.h"
#include "program/shell/arranque/Globales.h"

namespace {

using Bench::BaseSuelo;

using Bench::DatosDe;
using Bench::DatosGrandes;
using Bench::MemoriaResidente;

// The file's columns come first; the last four only tell which own-data
// table matched.
constexpr int kColumnasFichero = 59;

constexpr size_t kBufferEscritura = 64 * 1024;

// The floor: the rows of return `csci` read through the C API (every cell of
// the file as it is stored, of the other four columns whether it is null) and
// `bytes`, the file the program wrote, written to `ruta`: its first record,
// then the next one for each row read. Answers the rows read, or -1 when the
// statement or the file could not be opened or written.
int64_t SueloFichero(sqlite3* base, int csci, const QByteArray& bytes, qsizetype longitud,
                     const QString& ruta) {
  // The statement with which the library reads the rows of the file.
  static const QByteArray sentencia = Kendrum::SentenciaLectorDeclaradosFichero().toUtf8();
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(base, sentencia.constData(), -1, &s, nullptr) != SQLITE_OK) return -1;
  std::FILE* fichero = std::fopen(QFile::encodeName(ruta).constData(), "wb");
  if (!fichero) {
    sqlite3_finalize(s);
    return -1;
  }
  std::setvbuf(fichero, nullptr, _IOFBF, kBufferEscritura);
  const size_t registro = static_cast<size_t>(longitud);
  bool bien = std::fwrite(bytes.constData(), 1, registro, fichero) == registro;
  sqlite3_bind_int(s, 1, csci);
  const int columnas = sqlite3_column_count(s);
  int64_t filas = 0;
  int64_t leido = 0;
  while (bien && sqlite3_step(s) == SQLITE_ROW) {
    for (int k = 0; k < kColumnasFichero; ++k) leido += Bench::LeerCelda(s, k);
    for (int k = kColumnasFichero; k < columnas; ++k) leido += sqlite3_column_type(s, k);
    ++filas;
    const char* siguiente = bytes.constData() + filas * longitud;
    bien = siguiente + registro <= bytes.constData() + bytes.size() &&
           std::fwrite(siguiente, 1, registro, fichero) == registro;
  }
  sqlite3_finalize(s);
  bien = std::fclose(fichero) == 0 && bien;
  benchmark::DoNotOptimize(leido);
  return bien ? filas : -1;
}

QByteArray Contenido(const QString& ruta) {
  QFile fichero(ruta);
  return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

void BM_FicheroEnvioUnicoFrenteSuelo(benchmark::State& estado) {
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
  const QString rutaSuelo = d.bases.Ruta(QStringLiteral("LR15_suelo.txt"));
  // Open for the whole benchmark, as the library keeps its own.
  const BaseSuelo suelo(d.bases.mod());

  // The pass that is not measured: the program's file, whose bytes the floor
  // writes again, and the floor once.
  GrabarDeclaracionesParaEnvioFicheroUnico(envio, declaracion, ruta);
  const QByteArray bytes = Contenido(ruta);
  const qsizetype longitud = bytes.size() / (registros + 1);
  if (bytes.isEmpty() || bytes.size() % (registros + 1) != 0 ||
      SueloFichero(suelo.base, d.csci, bytes, longitud, rutaSuelo) != registros) {
    estado.SkipWithError("the file or its floor is not one record per row");
    return;
  }

  Bench::Tiempos tiempos[2];  // file, floor
  double crecimiento = 0;
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      bool bien = true;
      QElapsedTimer reloj;
      if (forma == 0) {
        const double antes = MemoriaResidente();
        int64_t lineas = 0;
        const SeguimientoEscritura seguimiento{.alAvanzar = [&](int32_t n) {
          lineas += n;
          if (lineas % 100'000 < n) crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
        }};
        reloj.start();
        GrabarDeclaracionesParaEnvioFicheroUnico(envio, declaracion, ruta, seguimiento);
        crecimiento = std::max(crecimiento, MemoriaResidente() - antes);
        bien = lineas == registros + 1;
      } else {
        reloj.start();
        bien = SueloFichero(suelo.base, d.csci, bytes, longitud, rutaSuelo) == registros;
      }
      const double segundos = Bench::Segundos(reloj);
      if (!bien) estado.SkipWithError("records missing");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, "fichero", tiempos[0], tiempos[1]);
  estado.counters["rss_kB"] = crecimiento;
  estado.SetItemsProcessed(estado.iterations() * registros);
  QFile::remove(rutaSuelo);
}

BENCHMARK(BM_FicheroEnvioUnicoFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FicheroEnvioUnicoFrenteSuelo)
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, Bench::LiberarDatos); }
