#pragma once
// The main of every benchmark program: the process set up as the program's
// main sets up its own (its memory settings), the SQL driver needs an
// application object (a QApplication where windows are measured);
// `alTerminar` releases data that must go while the database connection
// still exists.

#include <QCoreApplication>

#include <functional>

#include <benchmark/benchmark.h>

#include "program/shell/arranque/MemoriaProceso.h"

template <class Aplicacion = QCoreApplication>
int EjecutarBenchmarks(int argc, char** argv, const std::function<void()>& alTerminar = {}) {
  AjustarMemoriaProceso();
  Aplicacion app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (alTerminar) alTerminar();
  return 0;
}
