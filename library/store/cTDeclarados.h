#pragma once
// Table gateway of tOperadores, the common part of the declared records: one
// record's columns as properties, and the statements of the table. It runs
// them through ConexionGlobal() on the database its caller has selected and
// opened; it never opens or closes one itself.

#include <QString>
#include <QVariantList>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum {

struct NuevoDeclarado;

class cTDeclarados {
 public:
  int32_t datTDeclarados_csci = 0;
  int32_t datTDeclarados_csdo = 0;
  QString datTDeclarados_nif;
  QString datTDeclarados_nifrep;
  QString datTDeclarados_nombre;
  QString datTDeclarados_pais;
  uint8_t datTDeclarados_cnipr = 0;
  QString datTDeclarados_nifdpr;
  QString datTDeclarados_cdtl;
  QString datTDeclarados_cdo;
  int32_t datTDeclarados_fde = 0;
  int32_t datTDeclarados_fdo = 0;
  int32_t datTDeclarados_tipoimp = 0;
  double datTDeclarados_bimp = 0;
  double datTDeclarados_cuota = 0;
  double datTDeclarados_imptf = 0;
  double datTDeclarados_baseimpcoste = 0;
  QString datTDeclarados_idfactura;
  QString datTDeclarados_nodereg;

  // User database.
  // Inserts the record into return `csci` (the key property is not used) and
  // answers its new key. A return that no longer exists is fault 3167 and
  // nothing is inserted.
  int32_t Insertar() const;
  // Rewrites the record (CSCI, CSDO). A key pair without a row is fault 3167,
  // naming TDeclaraciones when the return is gone, tOperadores when the
  // record alone is: a vanished record is never reported as saved.
  void Modificar() const;
  // The highest CSDO of the whole table, 0 when it is empty.
  static int32_t MaxDeclarado();
  // TablaDeclarados of return `csci`: CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF in
  // CSDO order; null without records.
  Valor ObtenerDeclarados() const;
  // BufferCargarDeclarado of record `csdo`; null when no record has that key.
  Valor CargarDeclarado() const;
  // Deletes the row of record `csdo` (its own data is the caller's).
  void EliminarDeclarado() const;

  // Inserts a row into return `csci` from the 17 column values NIF to NODEREG
  // in table order, bound as given; answers the new key. A return that no
  // longer exists is fault 3167 and nothing is inserted.
  static int32_t InsertarFila(int32_t csci, QVariantList columnas);
  // The same with the row of a new record whose values are already read.
  // `declaracionVista`: the return is known to exist (it has not changed
  // since a record went into it in the open transaction), so the row goes in
  // without looking for it again.
  static int32_t InsertarFila(const NuevoDeclarado& registro, bool declaracionVista = false);
  // Copies the rows of return `csciOrigen` whose keys lie above `desde` and
  // up to `hasta` (at least one) into return `csciNueva`, in key order, with
  // one statement, and answers how many. The copies take consecutive new
  // keys, the last one UltimoInsertado(). A return `csciNueva` that no longer
  // exists is fault 3167 and nothing is inserted.
  static int32_t CopiarBloque(int32_t csciNueva, int32_t csciOrigen, int64_t desde, int64_t hasta);

  // Reference database.
  // The checks on save of the common part (ValidarAlGuardarDeclarado.cpp):
  // starts `errores` afresh and adds a fault per failed check (field number, code). `buffer` is the
  // save form as the caller built it; the book key is this object's.
  void Validar(const Matriz& buffer, Matriz& errores) const;
  // True when some TPaises row has that code.
  bool ComprobarExistPais(const QString& pais) const;
  // True when member state `pais` had joined on or before `fecha` (yyyymmdd);
  // false when no TPaises row has that member code or its entry date is missing.
  bool comprobarFechaDeIngreso(const QString& fecha, const QString& pais) const;

 private:
  QVariantList Columnas() const;
};

}  // namespace Kendrum
