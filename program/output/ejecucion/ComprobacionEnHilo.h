#pragma once
// The lines of an import read and checked on a thread of their own while
// the run's thread stores the records and reports the lines: the checks of
// one group overlap the storing of the one before. The thread works on a
// copy of the run state and hands the lines over in order, in parts of one
// group of records at most, each line with its faults and the verdict state
// it leaves, and the part's records held for the run's session to take.

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "library/data/Valor.h"
#include "library/validation/SesionImportacion.h"
#include "program/output/ejecucion/cImportacion.h"

class LectorRegistros;

// A line checked and not yet reported.
struct LineaComprobada {
  int32_t numero;
  int32_t tipo;
  Kendrum::Valor fallos;
  bool conRegistro;                   // its record is held
  cImportacion::Veredicto veredicto;  // the state it leaves
};

struct ParteComprobada {
  std::vector<LineaComprobada> lineas;
  Kendrum::RegistrosRetenidos registros;  // those of its lines, in their order
  std::exception_ptr fallo;               // the fault of the line after the last
  bool fin = false;                       // no line comes after these
};

class ComprobacionEnHilo {
 public:
  // Starts reading `entrada` with a copy of `estado`; the records are those
  // of user database `mdbmod`. `entrada` is the thread's until it stops.
  ComprobacionEnHilo(LectorRegistros& entrada, const cImportacion& estado, QString mdbmod);
  // Stops the thread, whatever it was doing, and waits for it.
  ~ComprobacionEnHilo();
  ComprobacionEnHilo(const ComprobacionEnHilo&) = delete;
  ComprobacionEnHilo& operator=(const ComprobacionEnHilo&) = delete;

  // The next part, waiting for it; none after the one marked `fin`.
  ParteComprobada Siguiente();

 private:
  void Trabajar();
  void Comprobar();
  // False when the thread is to stop.
  bool Entregar(ParteComprobada parte);

  LectorRegistros& entrada_;
  cImportacion estado_;
  QString mdbmod_;
  std::mutex mutex_;
  std::condition_variable cambio_;
  std::deque<ParteComprobada> partes_;
  bool parar_ = false;
  std::thread hilo_;
};
