#pragma once
// The smoke run of the benchmarks: with the environment variable
// M718_BENCH_HUMO set (as the test that runs every benchmark program on each
// build sets it), every benchmark runs once on small data, only to show that
// it still runs to its end; its figures mean nothing then.

#include <algorithm>
#include <cstdlib>

namespace Bench {

inline bool Humo() {
  static const bool humo = std::getenv("M718_BENCH_HUMO") != nullptr;
  return humo;
}

// The size of a benchmark's data (records, lines, declarants, bytes) of
// `n`: in a smoke run a hundredth of it, at least 100 (no more than `n`),
// so that every part of the work still has something to do.
inline int Tamano(int n) { return Humo() ? std::min(n, std::max(n / 100, 100)) : n; }

// A wait that is part of what a benchmark times, in milliseconds: a tenth of
// it in a smoke run.
inline int Espera(int ms) { return Humo() ? ms / 10 : ms; }

// The iterations of a benchmark: one in a smoke run.
inline int Iteraciones(int n) { return Humo() ? 1 : n; }

// The least time a benchmark runs for, in seconds: almost none in a smoke run.
inline double TiempoMinimo(double segundos) { return Humo() ? 1e-3 : segundos; }

}  // namespace Bench
