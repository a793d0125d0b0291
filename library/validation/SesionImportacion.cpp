/*
 * Ties a run of imported lines to one transaction and, when records are grouped, to a batch where
 * they wait. The session is found through a pointer kept per thread, so it must be used on the
 * thread that built it. Terminar() stores what is left, drops the pointer and commits; the
 * destructor calls it too, so a run left by a fault still keeps its earlier lines.
 */
#include "library/validation/SesionImportacion.h"

#include <exception>

#include "library/data/EnBase.h"
#include "library/store/LoteDeclarados.h"

namespace Kendrum {

namespace {

// The session of this thread that stores in groups.
thread_local SesionImportacion* enGrupos = nullptr;

}  // namespace

SesionImportacion::SesionImportacion() = default;

SesionImportacion::SesionImportacion(const QString& mdbmod, GuardadoImportacion guardado)
    : mdbmod_(mdbmod) {
  if (guardado != GuardadoImportacion::Aparte) {
    cConexionDAO& conexion = AbrirBase(bd718mod, mdbmod);
    transaccion_ = std::make_unique<cConexionDAO::Transaccion>(conexion);
  }
  // Aparte registers itself too, so that EnGrupos() finds it on its own thread.
  if (guardado != GuardadoImportacion::PorLinea) {
    lote_ = std::make_unique<LoteDeclarados>();
    enGrupos = this;
  }
}

SesionImportacion::~SesionImportacion() {
  try {
    Terminar();
  } catch (...) {
    // No fault may leave a destructor; a commit that failed was undone.
  }
  if (enGrupos == this) enGrupos = nullptr;
}

void SesionImportacion::Terminar() {
  if (!transaccion_) {
    if (enGrupos == this) enGrupos = nullptr;
    return;
  }
  std::exception_ptr fallo;
  if (lote_ && lote_->Retenidos() > 0) {
    try {
      Guardar();
    } catch (...) {
      // Kept until after the commit, so that the records stored before the failing one stay.
      fallo = std::current_exception();
    }
  }
  if (enGrupos == this) enGrupos = nullptr;
  // Released whether the commit succeeds or not: a failed one is rolled back.
  const std::unique_ptr<cConexionDAO::Transaccion> transaccion = std::move(transaccion_);
  // transaccion_ is already empty here, so a second call returns early. If the commit fails, its
  // own fault leaves and `fallo` is dropped.
  transaccion->Confirmar();
  if (fallo) std::rethrow_exception(fallo);
}

SesionImportacion* SesionImportacion::EnGrupos(const QString& mdbmod) {
  return enGrupos && enGrupos->mdbmod_ == mdbmod ? enGrupos : nullptr;
}

// Needs a batch, which a session got from EnGrupos() has.
void SesionImportacion::Retener(const NuevoDeclarado& registro) { lote_->Anadir(registro); }

int SesionImportacion::Retenidos() const { return lote_ ? lote_->Retenidos() : 0; }

bool SesionImportacion::GrupoLleno() const {
  return Retenidos() >= LoteDeclarados::kRegistrosPorGrupo;
}

void SesionImportacion::Guardar() {
  if (!lote_) return;
  AbrirBase(bd718mod, mdbmod_);
  lote_->Guardar();
}

int SesionImportacion::Guardados() const { return lote_ ? lote_->Guardados() : 0; }

void SesionImportacion::Deshacer(int desde) {
  if (!lote_) return;
  AbrirBase(bd718mod, mdbmod_);
  lote_->Deshacer(desde);
}

// Defined here, where LoteDeclarados is complete, because unique_ptr must be able to delete it.
RegistrosRetenidos::RegistrosRetenidos() = default;
RegistrosRetenidos::~RegistrosRetenidos() = default;
RegistrosRetenidos::RegistrosRetenidos(RegistrosRetenidos&&) noexcept = default;
RegistrosRetenidos& RegistrosRetenidos::operator=(RegistrosRetenidos&&) noexcept = default;

RegistrosRetenidos SesionImportacion::Traspasar() {
  RegistrosRetenidos registros;
  if (lote_ && lote_->Retenidos() > 0) {
    registros.lote_ = std::make_unique<LoteDeclarados>();
    lote_->Traspasar(*registros.lote_);
  }
  return registros;
}

void SesionImportacion::Tomar(RegistrosRetenidos registros) {
  // The batch handed over is null when nothing was held.
  if (lote_ && registros.lote_) registros.lote_->Traspasar(*lote_);
}

}  // namespace Kendrum
