#pragma once
// New declared records held and stored as a group: the common rows of the
// whole group by one statement of many rows, then the own data of each
// table by one such statement, instead of two statements per record. What
// a group stores is what storing its records one by one in their order
// stores: the same rows, keys and own data. An import run holds its
// correct lines' records here and tells each line's outcome once the group
// that holds its record is stored.
//
// It works on ConexionGlobal() inside the transaction of a run: the caller
// selects and opens the user database before Guardar and Deshacer.

#include <QByteArray>

#include <cstdint>
#include <vector>

#include "library/data/cConexionDAO.h"
#include "library/store/NuevoDeclarado.h"

namespace Kendrum {

class LoteDeclarados {
 public:
  // The records a full group holds.
  static constexpr int kRegistrosPorGrupo = 64;

  // Holds a copy of `registro`, its texts already in their stored form.
  void Anadir(const NuevoDeclarado& registro);
  // The records held, not yet stored.
  int Retenidos() const { return static_cast<int>(filas_.size()); }
  // Moves the records held here after those `destino` holds: the records
  // of lines checked on one thread, for the thread that stores them.
  void Traspasar(LoteDeclarados& destino);

  // Stores the records held, in their order, and lets them go. When the
  // group's statements fail, what they wrote is undone and the records are
  // stored one by one: those before the one that fails stay stored, and its
  // fault reaches the caller. Guardados() tells how many went in.
  void Guardar();
  // The records the last Guardar stored.
  int Guardados() const { return guardados_; }
  // Undoes the records of the last Guardar from the `desde`-th (from 0) on,
  // keys included: the next record gets the key the first of them had. A
  // fault while undoing dooms the run's transaction.
  void Deshacer(int desde);

 private:
  struct Fila {
    int32_t csci;
    const cTDatosPropios::SentenciasTabla* propios;
    int primerValor;  // in valores_: the 17 common values, then the own data
    int cantidadDatos;
  };
  // A value as it is bound: a text is the piece of textos_ it names.
  struct ValorGuardado {
    ValorColumna::Tipo tipo;
    int64_t entero;
    double real;
    qsizetype inicio;
    qsizetype largo;
  };

  void Copiar(const ValorColumna& valor);
  void Enlazar(Sentencia& s, int k, const ValorGuardado& valor) const;
  // Stores rows [desde, hasta) of filas_ by as few statements as it takes.
  // `primera` takes the key of the first as soon as its common row is in.
  void GuardarFilas(size_t desde, size_t hasta, int64_t& primera);
  // Removes the records whose keys are `desde` or above and gives the
  // counter of keys back that far.
  void Quitar(int64_t desde);
  // The record's return is known to exist (see cConexionDAO::Escrito).
  void ExigirDeclaraciones();

  std::vector<Fila> filas_;
  std::vector<ValorGuardado> valores_;
  QByteArray textos_;
  int guardados_ = 0;
  int64_t primeraClave_ = 0;  // of the last Guardar
  // The return the last group went into, and the handle's mark of writes
  // just after it: while the mark stays, the return is still there.
  int32_t csciVisto_ = 0;
  cConexionDAO::MarcaEscritura vista_;
};

}  // namespace Kendrum
