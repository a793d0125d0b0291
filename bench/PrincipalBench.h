#pragma once
// The main of every benchmark program: the SQL driver needs an application
// object (a QApplication where windows are measured); `alTerminar` releases
// data that must go while the database connection still exists.

#include <QCoreApplication>

#include <functional>

#include <benchmark/benchmark.h>

template <class Aplicacion = QCoreApplication>
int EjecutarBenchmarks(int argc, char** argv, const std::function<void()>& alTerminar = {}) {
  Aplicacion app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (alTerminar) alTerminar();
  return 0;
}
