// Start-up, beside its floor, the same start-up on the shipped, empty user
// database. The program's start-up is run in a process of its own (this
// executable started again as the program, with its databases in a folder of
// its own) and timed from the start of the process.
// - BM_PresentacionFrenteSuelo: until the splash has first been painted; the
//   user database holds a return of 1,000,000 records. The goal: the splash
//   within 0.3 s at any size.
// - BM_PrincipalFrenteSuelo: until the main window has first been painted,
//   on a user database of about 1 GB (several returns of 1,000,000 records),
//   with the peak resident memory of each ("pico_MiB", "suelo_pico_MiB").
//   The goal: within 1.2x of the empty database's. Run with the splash's
//   real minimum time (the start a user waits for) and with none (the
//   start-up's own work alone). The 1 GB database takes minutes to make: it
//   is made once at the path M718_BASE_GRANDE names and kept there for later
//   runs (without it, in a temporary folder for this run only).
// Each iteration runs large, empty, empty, large.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/DeclaracionGrande.h"
#include "bench/Humo.h"
#include "bench/Medidas.h"
#include "bench/PrincipalBench.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/MemoriaProceso.h"
#include "program/shell/arranque/frmInicio_718.h"
#include "tests/support/BasesPrueba.h"

namespace {

constexpr char kComoPrograma[] = "--como-programa";
constexpr char kHastaPrincipal[] = "--hasta-principal";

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

  // The user database is the file `baseUsuario`, linked into place, with
  // the preferences chosen.
  explicit Instalacion(const QString& baseUsuario) {
    QDir(carpeta_.path()).mkpath(QStringLiteral("programa/Tablas"));
    const QString lec = Tablas() + QStringLiteral("718Lec.mdb");
    QFile::copy(Prueba::CarpetaEjecucion() + QStringLiteral("/Tablas/718Lec.mdb"), lec);
    QFile::setPermissions(lec, QFile::ReadOwner | QFile::WriteOwner);
    const QString mod = Tablas() + QStringLiteral("718Mod.mdb");
    if (::link(QFile::encodeName(baseUsuario).constData(), QFile::encodeName(mod).constData()) != 0)
      QFile::link(baseUsuario, mod);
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
std::unique_ptr<Instalacion> deUnGiga;
std::unique_ptr<QTemporaryDir> carpetaGiga;  // when M718_BASE_GRANDE is not set

// A user database of at least 1 GiB: returns of 1,000,000 records added to a
// copy of the shipped one until the file is that large. Kept at the path
// M718_BASE_GRANDE names, made there when missing (not in a smoke run, whose
// database is small).
QString BaseDeUnGiga() {
  QString ruta = Bench::Humo() ? QString() : qEnvironmentVariable("M718_BASE_GRANDE");
  if (ruta.isEmpty()) {
    carpetaGiga = std::make_unique<QTemporaryDir>();
    ruta = carpetaGiga->filePath(QStringLiteral("718Mod.mdb"));
  }
  if (QFileInfo::exists(ruta)) return ruta;
  const QString haciendo = ruta + QStringLiteral(".haciendo");
  QFile::remove(haciendo);
  QFile::copy(Prueba::CarpetaEjecucion() + QStringLiteral("/Tablas/718Mod.mdb"), haciendo);
  QFile::setPermissions(haciendo, QFile::ReadOwner | QFile::WriteOwner);
  Bench::EjecutarEn(haciendo, QStringLiteral("UPDATE tGeneral SET Idioma = 'C', ActOnline = 0"));
  while (QFileInfo(haciendo).size() < Bench::Tamano(1 << 30))
    Bench::DeclaracionGrande(haciendo, Bench::Tamano(1'000'000));
  QFile::rename(haciendo, ruta);
  return ruta;
}

void BM_PresentacionFrenteSuelo(benchmark::State& estado) {
  if (!grande) grande = std::make_unique<Instalacion>(Bench::Tamano(1'000'000));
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
    ->Iterations(Bench::Iteraciones(5))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Seconds from the start of a new process running start-up on `i`, the
// splash's minimum being `minimoMs`, until it reports the main window
// painted; a negative answer when it never did. `picoMiB` receives the
// process's peak resident memory by then.
double HastaPrincipal(const Instalacion& i, int minimoMs, double& picoMiB) {
  QProcess programa;
  programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer reloj;
  reloj.start();
  programa.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(kHastaPrincipal), i.Programa(), i.Personal(),
                  QString::number(minimoMs)});
  if (!programa.waitForReadyRead(300'000)) {
    programa.kill();
    programa.waitForFinished();
    return -1;
  }
  const double segundos = Bench::Segundos(reloj);
  programa.waitForFinished();
  const QList<QByteArray> respuesta = programa.readAll().trimmed().split(' ');
  if (respuesta.value(0) != "principal") return -1;
  picoMiB = std::max(picoMiB, respuesta.value(1).toDouble());
  return segundos;
}

void BM_PrincipalFrenteSuelo(benchmark::State& estado) {
  const int minimoMs = static_cast<int>(estado.range(0));
  if (!deUnGiga) deUnGiga = std::make_unique<Instalacion>(BaseDeUnGiga());
  if (!vacia) vacia = std::make_unique<Instalacion>(0);
  Bench::Tiempos tiempos[2];  // 1 GB, empty
  double picos[2] = {0, 0};
  for (auto _ : estado) {
    double iteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      const double segundos =
          HastaPrincipal(forma == 0 ? *deUnGiga : *vacia, minimoMs, picos[forma]);
      if (segundos < 0) estado.SkipWithError("the main window was never painted");
      tiempos[forma].Anadir(segundos);
      if (forma == 0) iteracion += segundos;
    }
    estado.SetIterationTime(iteracion / 2);
  }
  Bench::Informar(estado, "principal", tiempos[0], tiempos[1]);
  estado.counters["pico_MiB"] = picos[0];
  estado.counters["suelo_pico_MiB"] = picos[1];
  estado.counters["base_MiB"] =
      static_cast<double>(QFileInfo(deUnGiga->Tablas() + QStringLiteral("718Mod.mdb")).size()) /
      (1 << 20);
}

BENCHMARK(BM_PrincipalFrenteSuelo)
    ->Arg(Bench::Espera(frmInicio_718::kTiempoMinimoMs))
    ->Arg(0)
    ->Iterations(Bench::Iteraciones(5))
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

// Ends the process as soon as the main window has been painted, telling the
// benchmark so on standard output.
class AlPintarPrincipal : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->objectName() == u"MDI718") {
      std::printf("principal %.1f\n", Bench::PicoMiB());
      std::fflush(stdout);
      std::_Exit(0);
    }
    return false;
  }
};

// The program's start-up on the installation of the arguments until the main
// window, the splash's minimum time being the last argument.
int HastaPrincipal(int argc, char** argv) {
  AjustarMemoriaProceso();
  QApplication aplicacion(argc, argv);
  AlPintarPrincipal filtro;
  aplicacion.installEventFilter(&filtro);
  frmInicio_718::TiempoMinimoMs = QByteArray(argv[4]).toInt();
  const QString programa = QString::fromLocal8Bit(argv[2]);
  const QString personal = QString::fromLocal8Bit(argv[3]);
  if (Arrancar({programa, personal, personal}) != 0) return 1;
  return aplicacion.exec();
}

// The program's start-up on the installation of the arguments.
int ComoPrograma(int argc, char** argv) {
  AjustarMemoriaProceso();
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
  if (argc == 5 && qstrcmp(argv[1], kHastaPrincipal) == 0) return HastaPrincipal(argc, argv);
  return EjecutarBenchmarks(argc, argv, [] {
    grande.reset();
    vacia.reset();
    deUnGiga.reset();
    carpetaGiga.reset();
  });
}
