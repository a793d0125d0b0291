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
//
// An import run may store its records in groups (GuardadoImportacion::
// EnGrupos), which is much faster: a correct line's record is then held by
// the session, and stored with the others of its group by Guardar(), which
// the caller calls when GrupoLleno() and before it tells the outcome of any
// line whose record is held; Deshacer() takes back the records of lines
// the run did not reach after all (a cancel). Stored so, the records, keys
// and own data are those of a run that stores each line's record at once.

#include <QString>

#include <memory>

#include "library/data/cConexionDAO.h"
#include "library/validation/ReferenciasPaises.h"

namespace Kendrum {

class LoteDeclarados;
struct NuevoDeclarado;

// EnGrupos: the records are held and stored by Guardar(). Aparte: the
// session only checks lines (on a thread of their own) and holds their
// records for a session EnGrupos of another thread to take (Traspasar); it
// opens nothing.
enum class GuardadoImportacion { PorLinea, EnGrupos, Aparte };

// Records of correct lines held by a session Aparte, on their way to the
// session that stores them.
class RegistrosRetenidos {
 public:
  RegistrosRetenidos();
  ~RegistrosRetenidos();
  RegistrosRetenidos(RegistrosRetenidos&&) noexcept;
  RegistrosRetenidos& operator=(RegistrosRetenidos&&) noexcept;

 private:
  friend class SesionImportacion;
  std::unique_ptr<LoteDeclarados> lote_;
};

class SesionImportacion {
 public:
  // A validation run: nothing is written.
  SesionImportacion();
  // An import run into the user database at `mdbmod`, which it opens. A
  // missing or damaged file is a fault and no run starts.
  explicit SesionImportacion(const QString& mdbmod,
                             GuardadoImportacion guardado = GuardadoImportacion::PorLinea);
  // Terminar() when the program did not call it (a fault left the run);
  // a commit that fails then undoes the run.
  ~SesionImportacion();
  SesionImportacion(const SesionImportacion&) = delete;
  SesionImportacion& operator=(const SesionImportacion&) = delete;

  // Stores the records still held, then commits what the run imported. A
  // commit that fails (a full disk), or a run doomed by a save that could
  // not undo itself, is a fault and undoes the whole run; a record that
  // fails to go in is a fault after the commit of those before it. Calling
  // it again does nothing.
  void Terminar();

  // The import session of this thread that stores the records of user
  // database `mdbmod` in groups; null when there is none.
  static SesionImportacion* EnGrupos(const QString& mdbmod);
  // Holds a copy of a correct line's record until Guardar().
  void Retener(const NuevoDeclarado& registro);
  // The records held, and whether they make a full group.
  int Retenidos() const;
  bool GrupoLleno() const;
  // Stores the records held, in their order (LoteDeclarados::Guardar): on
  // a fault, those before the one that failed are stored, Guardados() says
  // how many, and the fault reaches the caller.
  void Guardar();
  int Guardados() const;
  // Takes back the records of the last Guardar() from the `desde`-th (from
  // 0) on, keys included, as if they had never been stored.
  void Deshacer(int desde);
  // Hands over the records held (a session Aparte to a session EnGrupos).
  RegistrosRetenidos Traspasar();
  // Holds after its own the records handed over.
  void Tomar(RegistrosRetenidos registros);

 private:
  Importacion::ReferenciasPaises::Alcance referencias_;
  QString mdbmod_;
  std::unique_ptr<LoteDeclarados> lote_;  // only when storing in groups
  std::unique_ptr<cConexionDAO::Transaccion> transaccion_;
};

}  // namespace Kendrum
