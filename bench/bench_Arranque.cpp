// Start-up to the splash, beside its floor. The program's start-up is run in
// a process of its own (this executable started again as the program, with
// its databases in a folder of its own) and timed from the start of the
// process until the splash has first been painted, when that process ends.
// The user database holds a return of 1,000,000 records; the floor is the
// same start-up on the shipped, empty user database. Each iteration runs
// large, empty, empty, large. The goal: the splash within 0.3 s at any size.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "program/shell/arranque/Arranque.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr char kComoPrograma[] = "--como-programa";

// A folder laid out as the program's: the two databases under Tablas/, the
// preferences chosen (Spanish, no update check), and `registros` records in
// one return of the user database.
class Instalacion {
 public:
  explicit Instalacion(int registros) {
    QDir(carpeta_.path()).mkpath(QStringLiteral("programa/Tablas"));
    for (const QString& nombre : {QStringLiteral("718Mod.mdb"), QStringLiteral("718Lec.mdb")}) {
      const QString destino = Tablas() + nombre;
      QFile::copy(Prueba::CarpetaEjecucion() + QStringLiteral("/Tablas/") + nombre, destino);
      QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString mod = Tablas() + QStringLiteral("718Mod.mdb");
    Bench::EjecutarEn(mod, QStringLiteral("UPDATE tGeneral SET Idioma = 'C', ActOnline = 0"));
    if (registros > 0) Bench::DeclaracionGrande(mod, registros);
  }

  QString Programa() const { return carpeta_.filePath(QStringLiteral("programa")); }
  QString Tablas() const { return Programa() + QStringLiteral("/Tablas/"); }
  QString Personal() const { return carpeta_.path(); }

 private:
  QTemporaryDir carpeta_;
};

// Seconds from the start of a new process running start-up on `i` until it
// reports the splash painted; a negative answer when it never did.
double HastaPresentacion(const Instalacion& i) {
  QProcess programa;
  programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer reloj;
  reloj.start();
  programa.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kComoPrograma), i.Programa(), i.Personal()});
  if (!programa.waitForReadyRead(30'000)) {
    programa.kill();
    programa.waitForFinished();
    return -1;
  }
  const double segundos = Bench::Segundos(reloj);
  programa.waitForFinished();
  return programa.readAll().startsWith("pintada") ? segundos : -1;
}

std::unique_ptr<Instalacion> grande;
std::unique_ptr<Instalacion> vacia;

void BM_PresentacionFrenteSuelo(benchmark::State& estado) {
  if (!grande) grande = std::make_unique<Instalacion>(1'000'000);
  if (!vacia) vacia = std::make_unique<Instalacion>(0);
  Bench::Tiempos tiempos[2];  // 1,000,000 records, empty
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      const double segundos = HastaPresentacion(forma == 0 ? *grande : *vacia);
      if (segundos < 0) estado.SkipWithError("the splash was never painted");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, "presentacion", tiempos[0], tiempos[1]);
  const auto& muestras = tiempos[0].muestras;
  estado.counters["presentacion_peor_s"] = *std::max_element(muestras.begin(), muestras.end());
}

BENCHMARK(BM_PresentacionFrenteSuelo)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Ends the process as soon as the splash has been painted, telling the
// benchmark so on standard output.
class AlPintarPresentacion : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->objectName() == u"frmInicio_718") {
      std::fputs("pintada\n", stdout);
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }
};

// The program's start-up on the installation of the arguments.
int ComoPrograma(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
  AlPintarPresentacion filtro;
  aplicacion.installEventFilter(&filtro);
  const QString programa = QString::fromLocal8Bit(argv[2]);
  const QString personal = QString::fromLocal8Bit(argv[3]);
  Arrancar({programa, personal, personal});
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 4 && qstrcmp(argv[1], kComoPrograma) == 0) return ComoPrograma(argc, argv);
  return EjecutarBenchmarks(argc, argv, [] {
    grande.reset();
    vacia.reset();
  });
}
