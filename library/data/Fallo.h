#pragma once
// The one run-time fault: number, source and description, plus help file and
// context, as the classic error object carries them. Bad data never throws;
// only faults of the platform (database, files, conversions) do.

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace Kendrum {

// Classic fault numbers the code raises or tests.
enum NumeroFallo : long {
  FalloDesbordamiento = 6,        // overflow
  FalloSubindice = 9,             // subscript out of range
  FalloTipo = 13,                 // type mismatch
  FalloArchivoNoEncontrado = 53,  // file not found
  FalloArgumento = 5,             // invalid procedure call or argument
  FalloCrearObjeto = 429,         // cannot create object by name
  FalloSinRegistroActual = 3021,  // no current row
  FalloSql = 3075,                // an SQL statement failed
};

// Faults of a database file itself, which a user can meet and mend (another
// copy of the program, a full disk, a damaged file). Each names its file
// (BaseDatos()); the program shows its own text for them, while the
// description keeps the engine's text and the statement for the fault log.
enum NumeroFalloBase : long {
  FalloDiscoLleno = 3026,         // not enough space on disk
  FalloBaseSoloLectura = 3027,    // the database is read-only
  FalloDisco = 3043,              // disk or network error
  FalloBaseOcupada = 3045,        // file already in use (another copy holds it)
  FalloBaseDatos = 3049,          // the file is no database or is damaged
  FalloTablaNoEncontrada = 3078,  // a table is missing (Tabla())
  // The return, declarant or record acted on was deleted meanwhile (by
  // another copy of the program): Tabla() names its table, TDeclaraciones,
  // TDeclarante or tOperadores (TablasUsuario.h).
  FalloDeclaracionNoExiste = 3167,
};

// True for the numbers of NumeroFalloBase.
bool EsFalloDeBase(long numero);

class Fallo : public std::exception {
 public:
  Fallo(long numero, QString origen, QString descripcion, QString archivoAyuda = {},
        long contextoAyuda = 0);

  long Numero() const { return numero_; }
  const QString& Origen() const { return origen_; }
  const QString& Descripcion() const { return descripcion_; }
  const QString& ArchivoAyuda() const { return archivoAyuda_; }
  long ContextoAyuda() const { return contextoAyuda_; }
  // The database file a fault of NumeroFalloBase concerns, and the table it
  // misses (or whose row was deleted); empty for other faults.
  const QString& BaseDatos() const { return baseDatos_; }
  const QString& Tabla() const { return tabla_; }
  // Names the database file (and the table) of the fault.
  Fallo& ConBaseDatos(QString ruta, QString tabla = {});

  const char* what() const noexcept override { return texto_.c_str(); }

  // The same fault with `prefijo` put before its description: the way a
  // procedure that traps faults raises them again with its location.
  Fallo ConPrefijo(const QString& prefijo) const;

 private:
  long numero_;
  QString origen_;
  QString descripcion_;
  QString archivoAyuda_;
  long contextoAyuda_;
  QString baseDatos_;
  QString tabla_;
  std::string texto_;
};

// Source text of the faults the library raises itself.
inline const QString kOrigenKendrum = QStringLiteral("Kendrum");

// Fault FalloDeclaracionNoExiste from `origen`: row `clave` of `tabla`
// (TDeclaraciones, TDeclarante or tOperadores) in database `base` is gone.
Fallo FalloFilaEliminada(const QString& origen, const QString& base, const QString& tabla,
                         int32_t clave);

// The classic description of a fault number the library raises itself.
QString DescripcionClasica(long numero);

// Raises the classic fault `numero` with its classic description.
[[noreturn]] void LanzarFallo(long numero, const QString& detalle = {});

// Runs `cuerpo`; a fault leaving it is raised again with `lugar` (the location
// text, usually "Clase.Miembro ") put before its description.
template <class F>
auto ConLugar(const QString& lugar, F&& cuerpo) -> decltype(cuerpo()) {
  try {
    return cuerpo();
  } catch (const Fallo& f) {
    throw f.ConPrefijo(lugar);
  }
}

}  // namespace Kendrum
