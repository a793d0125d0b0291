#pragma once
// What the benchmarks that time a workload beside its floor report with each
// figure: the machine's load (the machine is shared, so a ratio is read with
// the load it was taken under), the peak resident memory of the process, and
// the ratio of the workload to its floor.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <benchmark/benchmark.h>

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

// The processor time (user and system) the process has used so far, in
// seconds: on a busy shared machine it drifts less than the clock.
inline double SegundosProcesador() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
         static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

inline double Segundos(const QElapsedTimer& reloj) {
  return static_cast<double>(reloj.nsecsElapsed()) / 1e9;
}

// The times of one way of doing a workload, run after run.
struct Tiempos {
  std::vector<double> muestras;
  void Anadir(double segundos) { muestras.push_back(segundos); }
  double Minimo() const {
    return muestras.empty() ? 0 : *std::min_element(muestras.begin(), muestras.end());
  }
  double Media() const {
    return muestras.empty()
               ? 0
               : std::accumulate(muestras.begin(), muestras.end(), 0.0) / muestras.size();
  }
};

// The ratio of a workload to its floor, each iteration having run them as
// workload, floor, floor, workload: the median of the iterations' ratios, each
// taken between runs made side by side, so that a machine growing busier or
// idler from one iteration to the next weighs on neither.
inline double Proporcion(const Tiempos& trabajo, const Tiempos& suelo) {
  std::vector<double> proporciones;
  for (size_t i = 0; i + 1 < trabajo.muestras.size() && i + 1 < suelo.muestras.size(); i += 2)
    proporciones.push_back((trabajo.muestras[i] + trabajo.muestras[i + 1]) /
                           (suelo.muestras[i] + suelo.muestras[i + 1]));
  if (proporciones.empty()) return 0;
  std::sort(proporciones.begin(), proporciones.end());
  const size_t n = proporciones.size();
  return n % 2 ? proporciones[n / 2] : (proporciones[n / 2 - 1] + proporciones[n / 2]) / 2;
}

// The counters of a workload (`nombre`) beside its floor: the best and the
// mean time of each, the ratio that decides ("proporcion", Proporcion), those
// of the best and of the mean times, and the machine's load.
inline void Informar(benchmark::State& estado, const std::string& nombre, const Tiempos& trabajo,
                     const Tiempos& suelo) {
  estado.counters[nombre + "_s"] = trabajo.Minimo();
  estado.counters[nombre + "_media_s"] = trabajo.Media();
  estado.counters["suelo_s"] = suelo.Minimo();
  estado.counters["suelo_media_s"] = suelo.Media();
  estado.counters["proporcion"] = Proporcion(trabajo, suelo);
  estado.counters["proporcion_minimos"] = trabajo.Minimo() / suelo.Minimo();
  estado.counters["proporcion_media"] = trabajo.Media() / suelo.Media();
  estado.counters["carga"] = CargaMaquina();
}

}  // namespace Bench
