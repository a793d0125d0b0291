#pragma once
// The declared-record store as the program and the line import use it
// ("Kendrum.cDeclarado"): save with or without the checks, list, load, load
// the own data of each book, delete, the newest key, and the entry-date check
// of a member state. One object per operation. A key no row has is no fault
// for a read or a delete: a record, or the records of a return, that another
// copy of the program deleted meanwhile load and list as null and delete as
// nothing (ExisteDeclarado tells the caller that knows which record it
// showed). A save that would store nothing because the record or its return
// is gone is fault 3167 (FalloDeclaracionNoExiste), naming its table.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Registro.h"
#include "library/data/Valor.h"
#include "library/store/LectorTablaDeclarados.h"

namespace Kendrum {

class cTDeclarados;
struct NuevoDeclarado;

class cDeclarado : public Objeto {
 public:
  QString mdbmod;                // path of the user database
  QString mdblec;                // path of the reference database (checks only)
  int16_t EjercicioDestino = 0;  // exercise of the target return (own-data year gates)

  // Checks the save form when asked and, when that finds no fault, inserts
  // (slot 1 is 0) or updates the record and replaces its own data (under the
  // exercise-year gates of EjercicioDestino), all or nothing. Answers the
  // ErroresPorControl. The user database stays open. A slot that does not
  // convert, or a save into a return or an update of a record that no
  // longer exists, is a fault and writes nothing. A fault that leaves a save it cannot undo dooms
  // the transaction the save runs in (cConexionDAO::AnularTransaccion).
  Valor GuardarDeclarado(const Valor& vBufferResultado, bool blnValidar);
  // Inserts a new record whose values are already read (an imported line's),
  // all or nothing as GuardarDeclarado inserts one without checks, binding
  // each value straight; answers its key. The user database stays open.
  int32_t InsertarDeclarado(const NuevoDeclarado& registro);
  // TablaDeclarados of a return; null without records (or without a return
  // of that key).
  Valor ObtenerDeclarados(int32_t lngDeclaracion);
  // The same rows one by one, for a list too large to hold twice. The user
  // database stays open for the reader; read to the end (or drop the reader)
  // before the next member that uses the user database.
  std::unique_ptr<LectorTablaDeclarados> LeerDeclarados(int32_t lngDeclaracion);
  // The highest record key of the whole table, 0 when it is empty.
  int32_t MaxDeclarado();
  // BufferCargarDeclarado; null when no record has the key.
  Valor CargarDeclarado(int32_t lngDeclarado);
  // Whether record `lngDeclarado` is stored, by its key.
  bool ExisteDeclarado(int32_t lngDeclarado);
  // The own data of a record in the table of each book; null without a row.
  Valor CargarDpdoi(int32_t lngDeclarado);
  Valor CargarDpbi(int32_t lngDeclarado);
  Valor CargarDpfr(int32_t lngDeclarado);
  Valor CargarDpfe(int32_t lngDeclarado);
  // Deletes a record and its own data, all or nothing; a key no record has
  // deletes nothing.
  void EliminarDeclarado(int32_t lngDeclarado, int32_t lngDeclaracion);
  // True when member state `pais` had joined on or before `fecha` (yyyymmdd);
  // false when the reference data gives it no entry date.
  bool comprobarFechaDeIngreso(const QString& fecha, const QString& pais);

 private:
  Matriz ValidarDatosDeclarado(const Matriz& buffer, const cTDeclarados& declarado);
  Valor CargarDatosPropios(const QString& lugar, const QString& libro, int32_t lngDeclarado);
};

}  // namespace Kendrum
