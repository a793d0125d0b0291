#pragma once
// A window's first opening as a user meets it: in a fresh process. The
// benchmark starts its own executable again with arguments that name the
// work; the child does it once, times it itself and prints
// "<seconds> <peak MiB> <growth MiB>" on its standard output, the peak being
// the process's resident memory at its highest while the work ran and the
// growth that peak over the memory before it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/Medidas.h"

namespace Bench {

struct MedidaProceso {
  double segundos = -1;  // negative when the child failed
  double picoMiB = 0;
  double crecimientoMiB = 0;
};

// Runs this executable again with `argumentos` and reads what it measured.
inline MedidaProceso EnProcesoNuevo(const QStringList& argumentos) {
  QProcess hijo;
  hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  hijo.start(QCoreApplication::applicationFilePath(), argumentos);
  MedidaProceso medida;
  if (!hijo.waitForFinished(600'000) || hijo.exitCode() != 0) {
    hijo.kill();
    hijo.waitForFinished();
    return medida;
  }
  const QList<QByteArray> campos = hijo.readAllStandardOutput().trimmed().split(' ');
  if (campos.size() != 3) return medida;
  medida.segundos = campos[0].toDouble();
  medida.picoMiB = campos[1].toDouble();
  medida.crecimientoMiB = campos[2].toDouble();
  return medida;
}

// Times the work that `trabajo` names beside its floor, `suelo`, each in
// fresh processes, in the order work, floor, floor, work at every iteration so
// that both meet the machine alike; reports the ratio under `nombre` and the
// work's memory peak and growth.
inline void TrabajoFrenteSueloEnProcesos(benchmark::State& estado, const std::string& nombre,
                                         const QStringList& trabajo, const QStringList& suelo) {
  Tiempos tiempos[2];  // the work, the floor
  double pico = 0;
  double crecimiento = 0;
  for (auto _ : estado) {
    double trabajoIteracion = 0;
    for (int forma : {0, 1, 1, 0}) {
      const MedidaProceso m = EnProcesoNuevo(forma == 0 ? trabajo : suelo);
      if (m.segundos < 0) estado.SkipWithError("a fresh process failed");
      tiempos[forma].Anadir(m.segundos);
      if (forma == 0) {
        trabajoIteracion += m.segundos;
        pico = std::max(pico, m.picoMiB);
        crecimiento = std::max(crecimiento, m.crecimientoMiB);
      }
    }
    estado.SetIterationTime(trabajoIteracion / 2);
  }
  Informar(estado, nombre, tiempos[0], tiempos[1]);
  estado.counters["pico_MiB"] = pico;
  estado.counters["crecimiento_MiB"] = crecimiento;
}

// In the child: the measure of the work timed by `reloj`, begun with the
// memory `antesMiB` and the peak reset (ReiniciarPico); ends the process.
[[noreturn]] inline void InformarYTerminar(const QElapsedTimer& reloj, double antesMiB) {
  const double segundos = Segundos(reloj);
  const double pico = PicoMiB();
  std::printf("%.6f %.1f %.1f\n", segundos, pico, pico - antesMiB);
  std::fflush(stdout);
  // Nothing of the exit (windows, handles, Qt's own clean-up) is measured
  // or waited for.
  std::_Exit(0);
}

}  // namespace Bench
