// The check of the tax numbers before a return's telematic files, beside its
// floor: PrimerNifErroneo on a large return whose numbers all pass (so every
// record is read), against the NIF column of the same rows read through
// SQLite's C API on a fresh handle and each number put to the same check.
// Each iteration runs check, floor, floor, check. 100,000 and 1,000,000
// records. Also the whole telematic step of a 100,000-record return (the
// check, then the 13 telematic files written), with the check's share of it.
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/data/cConexionDAO.h"
#include "program/output/soporte/EscritorSoporte.h"
#include "program/output/soporte/ValidarNifsErroneos.h"
#include "program/shell/arranque/Globales.h"
#include "tressa/cMiscelaneos.h"

namespace {

using Bench::DatosDe;
using Bench::DatosGrandes;

DatosEnvio Envio() {
  return {.Ejercicio = 2015,
          .Periodo = 1,
          .Periodicidad = 1,
          .ModoPresentacion = 0,
          .NIF = QStringLiteral("12345678Z"),
          .nombre = QStringLiteral("DECLARANTE")};
}

// The floor: the NIF of every record of the return read through the C API
// and checked; answers the numbers that pass.
int SueloNifs(const QString& ruta, int csci) {
  const Bench::BaseSuelo suelo(ruta);
  sqlite3* base = suelo.base;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(base, "SELECT NIF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO", -1, &s,
                     nullptr);
  sqlite3_bind_int(s, 1, csci);
  const Tressa::cMiscelaneos misc;
  int validos = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    const QString nif = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                          sqlite3_column_bytes(s, 0));
    if (nif.isEmpty() || misc.ValidaNifCif(nif, false)) ++validos;
  }
  sqlite3_finalize(s);
  return validos;
}

void BM_NifsErroneosFrenteSuelo(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  RutaMdbMod = d.bases.mod();
  RutaMdbLec = d.bases.lec();
  Bench::Tiempos tiempos[2];  // check, floor
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
      QElapsedTimer reloj;
      reloj.start();
      const bool bien = forma == 0 ? PrimerNifErroneo(Envio(), d.csci) == 0
                                   : SueloNifs(d.bases.mod(), d.csci) == registros;
      const double segundos = Bench::Segundos(reloj);
      if (!bien) estado.SkipWithError("a number did not pass");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, "comprobacion", tiempos[0], tiempos[1]);
  estado.SetItemsProcessed(estado.iterations() * registros);
}

void BM_PasoTelematico(benchmark::State& estado) {
  const int kRegistros = Bench::Tamano(100'000);
  DatosGrandes& d = DatosDe(kRegistros);
  RutaMdbMod = d.bases.mod();
  RutaMdbLec = d.bases.lec();
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("718_2015_01.txt"));
  const DeclaracionEnvio declaracion{.CodDecla = d.csci, .SECDECI = 1};
  double comprobacion = 0;
  double total = 0;
  for (auto _ : estado) {
    QElapsedTimer reloj;
    reloj.start();
    if (PrimerNifErroneo(Envio(), d.csci) != 0) estado.SkipWithError("a number did not pass");
    comprobacion += Bench::Segundos(reloj);
    if (!GrabarDeclaracionesParaEnvioFicheroTelematico(Envio(), declaracion, ruta,
                                                       [](int32_t) { return true; }))
      estado.SkipWithError("no files written");
    total += Bench::Segundos(reloj);
  }
  const auto n = static_cast<double>(estado.iterations());
  estado.counters["comprobacion_s"] = comprobacion / n;
  estado.counters["paso_s"] = total / n;
  estado.counters["parte_comprobacion"] = comprobacion / total;
  estado.counters["carga"] = Bench::CargaMaquina();
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_NifsErroneosFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasoTelematico)->Iterations(Bench::Iteraciones(3))->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, Bench::LiberarDatos); }
