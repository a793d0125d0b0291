// The declarant list of a user database with 10,000 and 100,000 declarants,
// beside its floor. As a user meets it: in a fresh process with the main
// window on screen and the user database's handle closed, the command
// "Abrir declarante" (which counts the declarants, then opens the list) until
// the list is painted. Its floor, in a fresh process too: the same rows
// (key, tax number, name by tax number) read through SQLite's C API on a
// fresh handle. Each iteration times the list, the floor, the floor and the
// list again. Counters (Medidas.h): the best and mean times and their
// ratios, the peak resident memory of the process while the list opens
// ("pico_MiB") and its growth over the memory before ("crecimiento_MiB"),
// and the machine's load.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <map>
#include <memory>
#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DeclaracionGrande.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "bench/ProcesoNuevo.h"
#include "library/data/cConexionDAO.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/MemoriaProceso.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr char kLista[] = "--lista-declarantes";
constexpr char kSuelo[] = "--suelo-declarantes";

// Fresh databases whose user database holds `cuantos` declarants, their tax
// numbers in no order of their keys.
struct Declarantes {
  explicit Declarantes(int cuantos) {
    Bench::EjecutarEn(
        bases.mod(),
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, codpostald, "
            "municipiod, telefonod) "
            "SELECT printf('%08d', i * 7919 % 100000000) || "
            "substr('TRWAGMYFPDXBNJZSQVHLCKE', i % 23 + 1, 1), 'DECLARANTE NUMERO ' || i, 'CL', "
            "'KALE NAGUSIA', i % 100, 48001, 'BILBO', '944000000' FROM n")
            .arg(cuantos));
  }
  Prueba::BasesPrueba bases;
};

std::map<int, std::unique_ptr<Declarantes>> datos;

Declarantes& DatosDe(int cuantos) {
  auto& d = datos[cuantos];
  if (!d) d = std::make_unique<Declarantes>(cuantos);
  return *d;
}

void BM_ListaDeclarantesFrenteSuelo(benchmark::State& estado) {
  const int cuantos = static_cast<int>(estado.range(0));
  const Declarantes& d = DatosDe(cuantos);
  const QStringList lista = {QString::fromLatin1(kLista), d.bases.mod(), d.bases.lec(),
                             QString::number(cuantos)};
  const QStringList suelo = {QString::fromLatin1(kSuelo), d.bases.mod(), QString::number(cuantos)};
  Bench::TrabajoFrenteSueloEnProcesos(estado, "lista", lista, suelo);
  estado.SetItemsProcessed(estado.iterations() * cuantos);
}

BENCHMARK(BM_ListaDeclarantesFrenteSuelo)
    ->Arg(Bench::Tamano(10'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaDeclarantesFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The list in a fresh process. Arguments: the two databases and the number
// of declarants they hold.
int Lista(int argc, char** argv) {
  AjustarMemoriaProceso();
  QApplication aplicacion(argc, argv);
  const QString mod = QString::fromLocal8Bit(argv[2]);
  RutaMdbMod = mod;
  RutaMdbLec = QString::fromLocal8Bit(argv[3]);
  const int cuantos = QByteArray(argv[4]).toInt();
  LeerPreferencias();
  // The user chose long ago: no language window.
  objActOnline().ActOnline = 0;
  auto* principal = new MDI718;
  principal->showMaximized();
  principal->Form_Activate();
  QCoreApplication::processEvents();
  Kendrum::cConexionDAO::CerrarArchivo(mod);
  const double antes = Bench::EstadoProceso("VmRSS") / 1024;
  Bench::ReiniciarPico();
  QElapsedTimer reloj;
  reloj.start();
  principal->findChild<QAction*>(QStringLiteral("mnuAbrDec"))->trigger();
  QCoreApplication::processEvents();
  const auto* vista = principal->findChild<QTreeView*>(QStringLiteral("lsvDeclarantes"));
  if (!vista || vista->model()->rowCount() != cuantos) return 1;
  Bench::InformarYTerminar(reloj, antes);
}

// The floor in a fresh process. Arguments: the user database and the number
// of declarants it holds.
int Suelo(char** argv) {
  const double antes = Bench::EstadoProceso("VmRSS") / 1024;
  Bench::ReiniciarPico();
  QElapsedTimer reloj;
  reloj.start();
  const Bench::BaseSuelo suelo(QString::fromLocal8Bit(argv[2]));
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(suelo.base,
                     "SELECT CSDE, dni_cifd, nombred FROM TDeclarante ORDER BY dni_cifd", -1, &s,
                     nullptr);
  int filas = 0;
  int64_t suma = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    ++filas;
    suma += sqlite3_column_int(s, 0);
    for (int k = 1; k <= 2; ++k) {
      const unsigned char* texto = sqlite3_column_text(s, k);
      suma += sqlite3_column_bytes(s, k) + (texto ? texto[0] : 0);
    }
  }
  sqlite3_finalize(s);
  if (filas != QByteArray(argv[3]).toInt() || suma <= 0) return 1;
  Bench::InformarYTerminar(reloj, antes);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 5 && qstrcmp(argv[1], kLista) == 0) return Lista(argc, argv);
  if (argc == 4 && qstrcmp(argv[1], kSuelo) == 0) return Suelo(argv);
  return EjecutarBenchmarks<QApplication>(argc, argv, [] { datos.clear(); });
}
