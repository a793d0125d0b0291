// The record list of a large return on screen, beside its floor. The
// records window is opened by name as the returns window opens it, on a cold
// database handle and with no current record: the rows read from the store,
// listed, the last one selected and loaded, the window painted. Its floor is
// the same six columns of the same rows read through SQLite's C API on a
// fresh handle. Each iteration times the window, the floor, the floor and the
// window again, so that a machine growing busier or idler weighs on both
// alike. Counters (Medidas.h): the best and mean times and their ratios, the
// peak resident memory of the process while the window opens ("pico_MiB")
// and its growth over the memory before ("crecimiento_MiB"), and the
// machine's load.
// Two ways: the first opening in a fresh process, as a user meets it
// (BM_PrimeraAperturaFrenteSuelo: the main window already on screen, then
// the records window; the floor in a fresh process too), and an opening
// again in the same process (BM_ListaDeclaradosFrenteSuelo). Also a sort by
// name of the 100,000-record list.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include "bench/BaseSuelo.h"
#include "bench/DatosGrandes.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "bench/ProcesoNuevo.h"
#include "library/data/cConexionDAO.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/MemoriaProceso.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

using Bench::DatosDe;
using Bench::DatosGrandes;

// Points the program at the return of `d`, as the returns window leaves it.
void Apuntar(const QString& mod, const QString& lec, int csci, int registros) {
  RutaMdbMod = mod;
  RutaMdbLec = lec;
  cListaDeclaraciones& declaracion = objListaDeclaraciones();
  declaracion.CodDecla = csci;
  declaracion.Ejercicio = 2015;
  declaracion.Periodo = 1;
  declaracion.Periodicidad = QStringLiteral("1");
  // The count the returns window shows for the return.
  declaracion.NoDeclarados = registros;
}

void Apuntar(const DatosGrandes& d, int registros) {
  Apuntar(d.bases.mod(), d.bases.lec(), d.csci, registros);
}

// Opens the window, as the returns window does, and lets it paint.
QWidget* Abrir() {
  QWidget* ventana = MostrarVentana(QStringLiteral("frmDeclarados_718"));
  QCoreApplication::processEvents();
  return ventana;
}

void Cerrar(QWidget* ventana) {
  delete ventana;
  QCoreApplication::processEvents();
}

// The floor: the list's columns of every row of the return, read through the
// C API on a fresh handle with the library's page cache; answers a sum of
// what was read, so that nothing is left unread.
int64_t LeerSuelo(const QString& ruta, int csci) {
  const Bench::BaseSuelo suelo(ruta);
  sqlite3* base = suelo.base;
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(base,
                     "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores WHERE CSCI = ? "
                     "ORDER BY CSDO",
                     -1, &s, nullptr);
  sqlite3_bind_int(s, 1, csci);
  int64_t suma = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    suma += sqlite3_column_int(s, 0);
    for (int k = 1; k <= 4; ++k) {
      const unsigned char* texto = sqlite3_column_text(s, k);
      suma += sqlite3_column_bytes(s, k) + (texto ? texto[0] : 0);
    }
    suma += static_cast<int64_t>(sqlite3_column_double(s, 5));
  }
  sqlite3_finalize(s);
  return suma;
}

void BM_ListaDeclaradosFrenteSuelo(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  DatosGrandes& d = DatosDe(registros);
  Apuntar(d, registros);
  Bench::Tiempos ventana;
  Bench::Tiempos suelo;
  double pico = 0;
  double crecimiento = 0;
  for (auto _ : estado) {
    double ventanaIteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
      objDeclarado().CSDO = 0;
      const double antes = Bench::EstadoProceso("VmRSS") / 1024;
      Bench::ReiniciarPico();
      QElapsedTimer reloj;
      reloj.start();
      if (forma == 0) {
        QWidget* abierta = Abrir();
        const double segundos = Bench::Segundos(reloj);
        ventana.Anadir(segundos);
        ventanaIteracion += segundos;
        pico = std::max(pico, Bench::PicoMiB());
        crecimiento = std::max(crecimiento, Bench::PicoMiB() - antes);
        if (objListaDeclaraciones().NoDeclarados != registros)
          estado.SkipWithError("the list does not hold every record");
        Cerrar(abierta);
      } else {
        if (LeerSuelo(d.bases.mod(), d.csci) <= 0) estado.SkipWithError("floor read nothing");
        suelo.Anadir(Bench::Segundos(reloj));
      }
    }
    estado.SetIterationTime(ventanaIteracion / 2);
  }
  Bench::Informar(estado, "ventana", ventana, suelo);
  estado.counters["pico_MiB"] = pico;
  estado.counters["crecimiento_MiB"] = crecimiento;
  estado.SetItemsProcessed(estado.iterations() * registros);
}

void BM_OrdenarPorNombre(benchmark::State& estado) {
  const int registros = Bench::Tamano(100'000);
  Apuntar(DatosDe(registros), registros);
  QWidget* ventana = Abrir();
  auto* nombre = ventana->findChild<QLabel*>(QStringLiteral("lblNombreLista"));
  auto* nif = ventana->findChild<QLabel*>(QStringLiteral("lblNifLista"));
  for (auto _ : estado) {
    QTest::mouseClick(nombre, Qt::LeftButton);
    QCoreApplication::processEvents();
    estado.PauseTiming();
    QTest::mouseClick(nif, Qt::LeftButton);
    estado.ResumeTiming();
  }
  Cerrar(ventana);
  estado.SetItemsProcessed(estado.iterations() * registros);
}

constexpr char kPrimeraVentana[] = "--primera-ventana";
constexpr char kPrimerSuelo[] = "--primer-suelo";

void BM_PrimeraAperturaFrenteSuelo(benchmark::State& estado) {
  const int registros = static_cast<int>(estado.range(0));
  const DatosGrandes& d = DatosDe(registros);
  const QStringList ventana = {QString::fromLatin1(kPrimeraVentana), d.bases.mod(), d.bases.lec(),
                               QString::number(d.csci), QString::number(registros)};
  const QStringList suelo = {QString::fromLatin1(kPrimerSuelo), d.bases.mod(),
                             QString::number(d.csci)};
  Bench::TrabajoFrenteSueloEnProcesos(estado, "ventana", ventana, suelo);
}

BENCHMARK(BM_PrimeraAperturaFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrimeraAperturaFrenteSuelo)
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaDeclaradosFrenteSuelo)
    ->Arg(Bench::Tamano(100'000))
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaDeclaradosFrenteSuelo)
    ->Arg(Bench::Tamano(1'000'000))
    ->Iterations(Bench::Iteraciones(3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenarPorNombre)->Unit(benchmark::kMillisecond)->Iterations(Bench::Iteraciones(5));

// A fresh process as the program stands when the user opens a return's
// records: the main window on screen (the preferences read, the fonts, the
// style and the texts loaded), the user database's handle closed, as the
// figure in the same process has it. Then the records window, timed until
// painted. Arguments: the two databases, the return and its records.
int PrimeraVentana(int argc, char** argv) {
  AjustarMemoriaProceso();
  QApplication aplicacion(argc, argv);
  const QString mod = QString::fromLocal8Bit(argv[2]);
  const int registros = QByteArray(argv[5]).toInt();
  Apuntar(mod, QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt(), registros);
  LeerPreferencias();
  // The user chose long ago: no language window.
  objActOnline().ActOnline = 0;
  auto* principal = new MDI718;
  principal->showMaximized();
  principal->Form_Activate();
  QCoreApplication::processEvents();
  objDeclarado().CSDO = 0;
  Kendrum::cConexionDAO::CerrarArchivo(mod);
  const double antes = Bench::EstadoProceso("VmRSS") / 1024;
  Bench::ReiniciarPico();
  QElapsedTimer reloj;
  reloj.start();
  Abrir();
  if (objListaDeclaraciones().NoDeclarados != registros) return 1;
  Bench::InformarYTerminar(reloj, antes);
}

// The floor in a fresh process. Arguments: the user database, the return.
int PrimerSuelo(char** argv) {
  const double antes = Bench::EstadoProceso("VmRSS") / 1024;
  Bench::ReiniciarPico();
  QElapsedTimer reloj;
  reloj.start();
  if (LeerSuelo(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt()) <= 0) return 1;
  Bench::InformarYTerminar(reloj, antes);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 6 && qstrcmp(argv[1], kPrimeraVentana) == 0) return PrimeraVentana(argc, argv);
  if (argc == 4 && qstrcmp(argv[1], kPrimerSuelo) == 0) return PrimerSuelo(argv);
  return EjecutarBenchmarks<QApplication>(argc, argv, Bench::LiberarDatos);
}
