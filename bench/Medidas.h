#pragma once
// What the benchmarks that time a workload beside its floor report with each
// figure: the machine's load (the machine is shared, so a ratio is read with
// the load it was taken under) and the peak resident memory of the process.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

namespace Bench {

// The load average of the last minute.
inline double CargaMaquina() {
  QFile carga(QStringLiteral("/proc/loadavg"));
  if (!carga.open(QIODevice::ReadOnly)) return 0;
  return carga.readAll().split(' ').value(0).toDouble();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
inline double EstadoProceso(const char* campo) {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  const QByteArray prefijo = QByteArray(campo) + ':';
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith(prefijo))
      return linea.mid(prefijo.size()).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// Starts the peak of resident memory afresh at the present resident memory.
inline void ReiniciarPico() {
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// The peak resident memory since the last ReiniciarPico, in MiB.
inline double PicoMiB() { return EstadoProceso("VmHWM") / 1024; }

inline double Segundos(const QElapsedTimer& reloj) {
  return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

}  // namespace Bench
