// The record list of a 100,000-record return on screen: the records window
// opened by name as the returns window opens it, the rows read from the
// store, listed, the last one selected and loaded, and the window painted;
// under 1 second. Also a sort by name of the same list, and the memory the
// open window holds (counter "memoria_MB").
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "library/data/cConexionDAO.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr int kRegistros = 100'000;

struct Datos {
  Datos() {
    csci = Bench::DeclaracionGrande(bases.mod(), kRegistros);
    RutaMdbMod = bases.mod();
    RutaMdbLec = bases.lec();
    cListaDeclaraciones& declaracion = objListaDeclaraciones();
    declaracion.CodDecla = csci;
    declaracion.Ejercicio = 2015;
    declaracion.Periodo = 1;
    declaracion.Periodicidad = QStringLiteral("1");
  }
  Prueba::BasesPrueba bases;
  int csci = 0;
};

std::unique_ptr<Datos> datos;

Datos& Unica() {
  if (!datos) datos = std::make_unique<Datos>();
  return *datos;
}

// Resident memory of the process in megabytes.
double MemoriaMB() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith("VmRSS:"))
      return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// Opens the window, as the returns window does, and lets it paint.
QWidget* Abrir() {
  QWidget* ventana = MostrarVentana(QStringLiteral("frmDeclarados_718"));
  QCoreApplication::processEvents();
  return ventana;
}

// The same on a cold database handle, with no current record.
QWidget* AbrirEnFrio(benchmark::State& estado, const Datos& d) {
  estado.PauseTiming();
  Kendrum::cConexionDAO::CerrarArchivo(d.bases.mod());
  objDeclarado().CSDO = 0;
  estado.ResumeTiming();
  return Abrir();
}

void Cerrar(QWidget* ventana) {
  delete ventana;
  QCoreApplication::processEvents();
}

void BM_ListaDeclaradosEnPantalla(benchmark::State& estado) {
  const Datos& d = Unica();
  const double antes = MemoriaMB();
  double memoria = 0;
  for (auto _ : estado) {
    QWidget* ventana = AbrirEnFrio(estado, d);
    estado.PauseTiming();
    memoria = MemoriaMB() - antes;
    Cerrar(ventana);
    estado.ResumeTiming();
  }
  estado.counters["memoria_MB"] = memoria;
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

void BM_OrdenarPorNombre(benchmark::State& estado) {
  Unica();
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
  estado.SetItemsProcessed(estado.iterations() * kRegistros);
}

BENCHMARK(BM_ListaDeclaradosEnPantalla)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OrdenarPorNombre)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  datos.reset();
  return 0;
}
