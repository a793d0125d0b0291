// Copying a large return with its records and their own data, as the returns
// window's Copiar does (DuplicarDeclaracion of "Kendrum.cDeclaraciones"),
// beside its floor: the same copy as plain INSERT ... SELECT statements in one
// transaction through SQLite's C API (the return, its records in key order,
// then each own-data table with the new keys by their offset). Each iteration
// runs copy, floor, floor, copy; the counters of Medidas.h give the ratio and
// the machine's load, pico_MiB and suelo_pico_MiB the peak resident memory
// of the process during each way's runs, and crecimiento_MiB and
// suelo_crecimiento_MiB how far that peak rose above what the process held
// before the run. The goal: within 1.3 times the floor at 100,000
// and at 1,000,000 records (so linear in the records as the floor is), with
// memory that does not grow with the return. Each copy is deleted, untimed,
// before the next run, so every run copies into a database of the same size;
// each way deletes its copies through its own handle, so that each finds its
// page cache as warm as the other's (a write through one handle empties the
// other's).

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <malloc.h>
#include <sqlite3.h>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/data/Registro.h"
#include "library/store/cDeclaraciones.h"

namespace {

using Bench::BaseSuelo;
using Bench::DatosDe;
using Bench::DatosGrandes;

const char* const kComunes =
    "NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, "
    "BASEIMPCOSTE, IDFACTURA, NODEREG";

struct TablaPropia {
  const char* nombre;
  const char* columnas;
};

constexpr TablaPropia kTablasPropias[] = {
    {"tdpfe",
     "NOFAC, NOREG, IIA, IFR, TRE, CRE, SDI, REFCAT, IPM, EJERMET, IPPTDI, MC, MC_CC, FMC, IC, "
     "MAR"},
    {"tdpfr", "NOFAC, NOREG, IIA, CD, MP, MP_CC, FMP, IP, MAR"},
    {"tdpbi", "PAD, RAD, IDE, RADE, FIU, IDBIEN"},
    {"tdpdoi", "TOI, CD, CEM, PDE, DESBIEN, DOI, POI, CP, OFOD"},
};

bool Ejecutar(sqlite3* base, const std::string& sql) {
  return sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t Entero(sqlite3* base, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  int64_t valor = -1;
  if (sqlite3_prepare_v2(base, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW)
    valor = sqlite3_column_int64(s, 0);
  sqlite3_finalize(s);
  return valor;
}

// The floor: the copy of return `csci` as plain set statements; answers the
// new return's key, or -1 when a statement failed.
int64_t SueloCopia(sqlite3* base, int csci) {
  const std::string origen = std::to_string(csci);
  if (!Ejecutar(base, "BEGIN IMMEDIATE")) return -1;
  bool bien = Ejecutar(base,
                       "INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, SECDECI, "
                       "COMP, SUST, DANT) VALUES (1, 2016, 1, '1', 2, '', '', 0)");
  const std::string nueva = std::to_string(sqlite3_last_insert_rowid(base));
  bien = bien && Ejecutar(base, std::string("INSERT INTO tOperadores (CSCI, ") + kComunes +
                                    ") SELECT " + nueva + ", " + kComunes +
                                    " FROM tOperadores WHERE CSCI = " + origen + " ORDER BY CSDO");
  const int64_t primera = sqlite3_last_insert_rowid(base) - sqlite3_changes(base) + 1;
  const std::string desplazamiento = std::to_string(
      primera - Entero(base, "SELECT min(CSDO) FROM tOperadores WHERE CSCI = " + origen));
  for (const TablaPropia& t : kTablasPropias)
    bien = bien &&
           Ejecutar(base, std::string("INSERT INTO ") + t.nombre + " (CSCI, CSDO, " + t.columnas +
                              ") SELECT " + nueva + ", CSDO + " + desplazamiento + ", " +
                              t.columnas + " FROM " + t.nombre + " WHERE CSCI = " + origen);
  bien = Ejecutar(base, bien ? "COMMIT" : "ROLLBACK") && bien;
  return bien ? std::stoll(nueva) : -1;
}

// Deletes return `csci` with its records and their own data.
void Borrar(sqlite3* base, int64_t csci) {
  const std::string clave = std::to_string(csci);
  std::string sql = "BEGIN;";
  for (const TablaPropia& t : kTablasPropias)
    sql += std::string("DELETE FROM ") + t.nombre + " WHERE CSCI = " + clave + ";";
  sql += "DELETE FROM tOperadores WHERE CSCI = " + clave +
         "; DELETE FROM TDeclaraciones WHERE CSCI = " + clave + "; COMMIT;";
  Ejecutar(base, sql);
}

int64_t Registros(sqlite3* base, int64_t csci) {
  return Entero(base, "SELECT count(*) FROM tOperadores WHERE CSCI = " + std::to_string(csci));
}

void BM_CopiarDeclaracionFrenteSuelo(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  auto declaraciones =
      Kendrum::Registro::Crear<Kendrum::cDeclaraciones>(QStringLiteral("Kendrum.cDeclaraciones"));
  declaraciones->mdbmod = d.bases.mod();
  const BaseSuelo suelo(d.bases.mod());
  // The heap that making the data left free goes back to the system.
  malloc_trim(0);
  const auto copiar = [&] {
    return declaraciones->DuplicarDeclaracion(d.csci, 2, 2016, 1, 1, QStringLiteral("1"), QString(),
                                              QString(), Kendrum::Valor(0));
  };

  const auto borrar = [&](int forma, int64_t copia) {
    if (forma == 0)
      declaraciones->EliminarDeclaracion(static_cast<int32_t>(copia));
    else
      Borrar(suelo.base, copia);
  };

  // The pass that is not measured: each way once, its copy checked.
  for (int forma : {0, 1}) {
    const int64_t copia = forma == 0 ? copiar() : SueloCopia(suelo.base, d.csci);
    if (Registros(suelo.base, copia) != registros) {
      estado.SkipWithError("a copy does not hold every record");
      return;
    }
    borrar(forma, copia);
  }

  Bench::Tiempos tiempos[2];  // copy, floor
  double picos[2] = {0, 0};
  double crecimientos[2] = {0, 0};
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      const double antes = Bench::MemoriaResidente() / 1024;
      Bench::ReiniciarPico();
      QElapsedTimer reloj;
      reloj.start();
      const int64_t copia = forma == 0 ? copiar() : SueloCopia(suelo.base, d.csci);
      const double segundos = Bench::Segundos(reloj);
      const double pico = Bench::PicoMiB();
      picos[forma] = std::max(picos[forma], pico);
      crecimientos[forma] = std::max(crecimientos[forma], pico - antes);
      if (copia <= 0) estado.SkipWithError("the copy failed");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
      borrar(forma, copia);
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, "copia", tiempos[0], tiempos[1]);
  estado.counters["pico_MiB"] = picos[0];
  estado.counters["suelo_pico_MiB"] = picos[1];
  estado.counters["crecimiento_MiB"] = crecimientos[0];
  estado.counters["suelo_crecimiento_MiB"] = crecimientos[1];
  estado.counters["us_por_registro"] = tiempos[0].Minimo() * 1e6 / registros;
  estado.SetItemsProcessed(estado.iterations() * registros);
}

BENCHMARK(BM_CopiarDeclaracionFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiarDeclaracionFrenteSuelo)
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, Bench::LiberarDatos); }
