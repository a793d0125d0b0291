#pragma once
// A run of lines through Kendrum.cImportacion, as the program's import and
// file-validation windows drive it: create the session before the first
// line, hand every line to a new cImportacion, and call Terminar() when the
// run ends, when the user cancels and when the run stops on a fault.
//
// An import run is one transaction on the user database: the lines imported
// before the end, the cancel or the fault stay; if the process dies during
// the run, the return is left as it was before it. While a session lives,
// the reference lookups of its lines (countries, dates of entry) are read
// once per reference database.

#include <QString>

#include <memory>

#include "library/data/cConexionDAO.h"
#include "library/validation/ReferenciasPaises.h"

namespace Kendrum {

class SesionImportacion {
 public:
  // A validation run: nothing is written.
  SesionImportacion();
  // An import run into the user database at `mdbmod`, which it opens. A
  // missing or damaged file is a fault and no run starts.
  explicit SesionImportacion(const QString& mdbmod);
  // Terminar() when the program did not call it (a fault left the run);
  // a commit that fails then undoes the run.
  ~SesionImportacion();
  SesionImportacion(const SesionImportacion&) = delete;
  SesionImportacion& operator=(const SesionImportacion&) = delete;

  // Commits what the run imported. A commit that fails (a full disk), or a
  // run doomed by a save that could not undo itself, is a fault and undoes
  // the whole run. Calling it again does nothing.
  void Terminar();

 private:
  Importacion::ReferenciasPaises::Alcance referencias_;
  std::unique_ptr<cConexionDAO::Transaccion> transaccion_;
};

}  // namespace Kendrum
