#pragma once
// The main of every benchmark program: the SQL driver needs an application
// object; `alTerminar` releases data that must go while the database
// connection still exists.

#include <QCoreApplication>

#include <functional>

#include <benchmark/benchmark.h>

inline int EjecutarBenchmarks(int argc, char** argv, const std::function<void()>& alTerminar = {}) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (alTerminar) alTerminar();
  return 0;
}
