#include "program/output/ejecucion/ComprobacionEnHilo.h"

#include <utility>

#include "library/validation/SesionImportacion.h"
#include "program/output/ejecucion/LectorRegistros.h"

namespace {

// The lines of a part: a group's records and the faulty lines among them,
// whatever the file holds.
constexpr size_t kLineasPorParte = 256;
// The parts checked ahead of the storing: enough that neither thread waits
// for the other's unevenness, few enough to hold little.
constexpr size_t kPartesEnEspera = 4;

}  // namespace

ComprobacionEnHilo::ComprobacionEnHilo(LectorRegistros& entrada, const cImportacion& estado,
                                       QString mdbmod)
    : entrada_(entrada), estado_(estado), mdbmod_(std::move(mdbmod)) {
  hilo_ = std::thread([this] { Trabajar(); });
}

ComprobacionEnHilo::~ComprobacionEnHilo() {
  {
    const std::lock_guard bloqueo(mutex_);
    parar_ = true;
  }
  cambio_.notify_all();
  hilo_.join();
}

ParteComprobada ComprobacionEnHilo::Siguiente() {
  std::unique_lock bloqueo(mutex_);
  cambio_.wait(bloqueo, [this] { return !partes_.empty(); });
  ParteComprobada parte = std::move(partes_.front());
  partes_.pop_front();
  bloqueo.unlock();
  cambio_.notify_all();
  return parte;
}

bool ComprobacionEnHilo::Entregar(ParteComprobada parte) {
  {
    std::unique_lock bloqueo(mutex_);
    cambio_.wait(bloqueo, [this] { return parar_ || partes_.size() < kPartesEnEspera; });
    if (parar_) return false;
    partes_.push_back(std::move(parte));
  }
  cambio_.notify_all();
  return true;
}

void ComprobacionEnHilo::Trabajar() {
  try {
    Comprobar();
  } catch (...) {
    // Whatever fails on this thread ends the run there, as a fault of the
    // line it was on.
    ParteComprobada parte;
    parte.fallo = std::current_exception();
    parte.fin = true;
    Entregar(std::move(parte));
  }
}

void ComprobacionEnHilo::Comprobar() {
  // The records of correct lines are held here, for the run's session.
  Kendrum::SesionImportacion aparte(mdbmod_, Kendrum::GuardadoImportacion::Aparte);
  int32_t numero = 0;
  bool fin = false;
  while (!fin) {
    ParteComprobada parte;
    try {
      while (!(fin = entrada_.Fin()) && parte.lineas.size() < kLineasPorParte &&
             !aparte.GrupoLleno()) {
        QString linea = entrada_.Linea();
        const int retenidos = aparte.Retenidos();
        LineaComprobada comprobada{.numero = ++numero};
        comprobada.tipo = estado_.importDeclarado(linea, comprobada.fallos);
        comprobada.conRegistro = aparte.Retenidos() > retenidos;
        comprobada.veredicto = estado_.VeredictoActual();
        parte.lineas.push_back(std::move(comprobada));
      }
    } catch (...) {
      parte.fallo = std::current_exception();
      fin = true;
    }
    parte.registros = aparte.Traspasar();
    parte.fin = fin;
    if (!Entregar(std::move(parte))) return;
  }
}
