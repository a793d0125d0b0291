#pragma once
// The one run-time fault: number, source and description, plus help file and
// context, as the classic error object carries them. Bad data never throws;
// only faults of the platform (database, files, conversions) do.

#include <QString>

#include <exception>
#include <string>

namespace Kendrum {

// Classic fault numbers the code raises or tests.
enum NumeroFallo : long {
  FalloDesbordamiento = 6,         // overflow
  FalloSubindice = 9,              // subscript out of range
  FalloTipo = 13,                  // type mismatch
  FalloArchivoNoEncontrado = 53,   // file not found
  FalloArgumento = 5,              // invalid procedure call or argument
  FalloCrearObjeto = 429,          // cannot create object by name
  FalloSinRegistroActual = 3021,   // no current row
  FalloBaseDatos = 3049,           // the database cannot be opened or is damaged
  FalloSql = 3075,                 // an SQL statement failed
};

class Fallo : public std::exception {
 public:
  Fallo(long numero, QString origen, QString descripcion, QString archivoAyuda = {},
        long contextoAyuda = 0);

  long Numero() const { return numero_; }
  const QString& Origen() const { return origen_; }
  const QString& Descripcion() const { return descripcion_; }
  const QString& ArchivoAyuda() const { return archivoAyuda_; }
  long ContextoAyuda() const { return contextoAyuda_; }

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
  std::string texto_;
};

// Source text of the faults the library raises itself.
inline const QString kOrigenKendrum = QStringLiteral("Kendrum");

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
