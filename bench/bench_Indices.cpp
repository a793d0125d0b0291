// What each index of the declared records' tables costs when records go in,
// and what it saves the reads that use it. A return of 100,000 records (the
// books in turn, each record with its own-data row) is bulk loaded through
// SQLite's C API (prepared INSERTs, one transaction) into a fresh copy of the
// user database, with every index of the schema or with one index (or one
// pair of the own-data tables' indexes) dropped; then the reads are timed on
// what was loaded: the record list (CSDO order), the first 1,000 rows of the
// submission file (the join with the own data; without the own-data tables'
// CSDO indexes each row scans them, so the whole return would take minutes),
// the totals per book, the own data of 1,000 records loaded one by one, and
// the own data of the whole return deleted (rolled back). Counters: the best
// time of each, in seconds, and the machine's load.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "library/store/DeclaradosFichero.h"
#include "tests/support/BasesPrueba.h"

namespace {

const int kRegistros = Bench::Tamano(100'000);
constexpr int kDeclaracion = 1;

struct Variante {
  const char* nombre;
  std::vector<const char*> quitar;  // the indexes dropped
};

const Variante kVariantes[] = {
    {"todos", {}},
    {"sin_tOperadores_CSCI", {"tOperadores_CSCI"}},
    {"sin_tOperadores_Totales", {"tOperadores_Totales"}},
    {"sin_propios_CSCI", {"tdpfe_CSCI", "tdpfr_CSCI", "tdpbi_CSCI", "tdpdoi_CSCI"}},
    {"sin_propios_CSDO", {"tdpfe_CSDO", "tdpfr_CSDO", "tdpbi_CSDO", "tdpdoi_CSDO"}},
};

sqlite3* Abrir(const QString& ruta) {
  sqlite3* base = nullptr;
  if (sqlite3_open_v2(ruta.toUtf8().constData(), &base, SQLITE_OPEN_READWRITE, nullptr) !=
      SQLITE_OK)
    throw std::runtime_error("cannot open the user database");
  sqlite3_exec(base, "PRAGMA synchronous=FULL; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-32768;",
               nullptr, nullptr, nullptr);
  return base;
}

void Ejecutar(sqlite3* base, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(base, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string texto = error ? error : "";
    sqlite3_free(error);
    throw std::runtime_error(texto + ": " + sql);
  }
}

sqlite3_stmt* Preparar(sqlite3* base, const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(base, sql, -1, &s, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(base));
  return s;
}

// Steps a query to its end; answers the rows.
int Recorrer(sqlite3_stmt* s) {
  int filas = 0;
  while (sqlite3_step(s) == SQLITE_ROW) ++filas;
  sqlite3_reset(s);
  return filas;
}

// The bulk load: every record with its own data, in one transaction.
void Cargar(sqlite3* base) {
  Ejecutar(base,
           "BEGIN IMMEDIATE; INSERT INTO TDeclaraciones (CSCI, CSDE, EJERCICIO, PERNUM) VALUES "
           "(1, 1, 2015, 1)");
  sqlite3_stmt* comun = Preparar(
      base,
      "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, "
      "FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) VALUES (?, "
      "'12345678Z', '', ?, 'ES', 0, '', ?, 'A', 20150110, 20150110, 2100, ?, ?, ?, 0, ?, ?)");
  sqlite3_stmt* fe = Preparar(base,
                              "INSERT INTO tdpfe VALUES (?, ?, 1, 1, '', 'IFR', 2100, 0, 0, '', "
                              "0, 0, 0, 'C', 'ES0000', 20150301, 100, '')");
  sqlite3_stmt* fr = Preparar(
      base, "INSERT INTO tdpfr VALUES (?, ?, 1, 1, '', 2100, 'T', 'ES1111', 20150401, 100, '')");
  sqlite3_stmt* bi =
      Preparar(base, "INSERT INTO tdpbi VALUES (?, ?, 100, 0, 'IDE', 0, 20150501, 'BIEN')");
  sqlite3_stmt* doi = Preparar(
      base,
      "INSERT INTO tdpdoi VALUES (?, ?, 'A', 'B', 'FR', 3, 'BIEN', 'DOI', 'POI', 'CP', 'OFOD')");
  const char kLibros[] = "EFRSIJU";
  for (int i = 0; i < kRegistros; ++i) {
    const char libro = kLibros[i % 7];
    const std::string nombre = "NOMBRE DEL DECLARADO " + std::to_string(i);
    const std::string factura = "F-" + std::to_string(i);
    const std::string registro = "R-" + std::to_string(i);
    sqlite3_bind_int(comun, 1, kDeclaracion);
    sqlite3_bind_text(comun, 2, nombre.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(comun, 3, &libro, 1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(comun, 4, i % 1000 * 100);
    sqlite3_bind_int64(comun, 5, i % 1000 * 21);
    sqlite3_bind_int64(comun, 6, i % 1000 * 121);
    sqlite3_bind_text(comun, 7, factura.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(comun, 8, registro.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(comun);
    sqlite3_reset(comun);
    sqlite3_stmt* propios = libro == 'E' || libro == 'F'   ? fe
                            : libro == 'R' || libro == 'S' ? fr
                            : libro == 'I' || libro == 'J' ? bi
                                                           : doi;
    sqlite3_bind_int(propios, 1, kDeclaracion);
    sqlite3_bind_int64(propios, 2, sqlite3_last_insert_rowid(base));
    sqlite3_step(propios);
    sqlite3_reset(propios);
  }
  for (sqlite3_stmt* s : {comun, fe, fr, bi, doi}) sqlite3_finalize(s);
  Ejecutar(base, "COMMIT");
}

// Times `cuerpo` once into `tiempo`.
template <class F>
void Medir(Bench::Tiempos& tiempo, F&& cuerpo) {
  QElapsedTimer reloj;
  reloj.start();
  cuerpo();
  tiempo.Anadir(Bench::Segundos(reloj));
}

void BM_Indices(benchmark::State& estado) {
  const Variante& v = kVariantes[estado.range(0)];
  estado.SetLabel(v.nombre);
  Bench::Tiempos carga, lista, fichero, totales, propios, borrar;
  for (auto _ : estado) {
    Prueba::BasesPrueba bases;
    sqlite3* base = Abrir(bases.mod());
    for (const char* indice : v.quitar) Ejecutar(base, std::string("DROP INDEX ") + indice);
    Medir(carga, [&] { Cargar(base); });
    sqlite3_close(base);

    // Each read on a fresh handle, as a window would make it.
    base = Abrir(bases.mod());
    sqlite3_stmt* s = Preparar(base,
                               "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores "
                               "WHERE CSCI = 1 ORDER BY CSDO");
    Medir(lista, [&] {
      if (Recorrer(s) != kRegistros) estado.SkipWithError("list");
    });
    sqlite3_finalize(s);
    // The first rows of the file, with the statement the library's reader runs.
    const QByteArray fichero1000 =
        (Kendrum::SentenciaLectorDeclaradosFichero() + QStringLiteral(" LIMIT 1000")).toUtf8();
    s = Preparar(base, fichero1000.constData());
    sqlite3_bind_int(s, 1, kDeclaracion);
    Medir(fichero, [&] {
      if (Recorrer(s) != 1000) estado.SkipWithError("file rows");
    });
    sqlite3_finalize(s);
    s = Preparar(base,
                 "SELECT CDTL, count(*), sum(BIMP), sum(CUOTA), sum(IMPTF), sum(BASEIMPCOSTE) "
                 "FROM tOperadores WHERE CSCI = 1 GROUP BY CDTL");
    Medir(totales, [&] {
      if (Recorrer(s) != 7) estado.SkipWithError("totals");
    });
    sqlite3_finalize(s);
    s = Preparar(base, "SELECT * FROM tdpfe WHERE CSDO = ?");
    Medir(propios, [&] {
      for (int k = 0; k < 1000; ++k) {
        sqlite3_bind_int(s, 1, 1 + k * 97 % kRegistros);
        Recorrer(s);
      }
    });
    sqlite3_finalize(s);
    Medir(borrar, [&] {
      Ejecutar(base,
               "BEGIN; DELETE FROM tdpfe WHERE CSCI = 1; DELETE FROM tdpfr WHERE CSCI = 1; "
               "DELETE FROM tdpbi WHERE CSCI = 1; DELETE FROM tdpdoi WHERE CSCI = 1; ROLLBACK");
    });
    sqlite3_close(base);
  }
  const auto poner = [&estado](const char* nombre, const Bench::Tiempos& t) {
    estado.counters[nombre] = t.Minimo();
  };
  poner("insercion_s", carga);
  poner("lista_s", lista);
  poner("fichero_1000_s", fichero);
  poner("totales_s", totales);
  poner("propios_1000_s", propios);
  poner("borrar_propios_s", borrar);
  estado.counters["carga"] = Bench::CargaMaquina();
}

BENCHMARK(BM_Indices)
    ->DenseRange(0, 4)
    ->Iterations(Bench::Iteraciones(5))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv); }
