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

#include <cstdio>
#include <cstdlib>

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
