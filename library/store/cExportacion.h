#pragma once
// What the submission file of a return needs from the store: the three sums
// for the declarant record and every declared record with its own data.
// Created by name as "Kendrum.cExportacion". A key no return has (a return
// another copy of the program deleted meanwhile) answers as a return without
// records: the program asks cDeclaraciones::ExisteDeclaracion when it needs
// to know.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Registro.h"
#include "library/data/Valor.h"
#include "library/store/DeclaradosFichero.h"

namespace Kendrum {

class cExportacion : public Objeto {
 public:
  QString mdblec;  // kept; no member reads it
  QString mdbmod;

  // TotalesDeclaracion: sums of BIMP, CUOTA, IMPTF as text, empty when the
  // return has no records.
  Valor ObtenerTotalesPorDeclaracion(int32_t lngCodDecl);
  // TablaDeclaradosFichero of the return; null when it has no records.
  Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion);
  // The same rows one by one, for a return too large to hold as one table.
  // The user database stays open for the reader; read to the end (or drop
  // the reader) before the next member that uses the user database.
  std::unique_ptr<LectorDeclaradosFichero> LeerDeclaradosParaFichero(int32_t lngDeclaracion);
  // The NIF of each of those rows alone, in the same way.
  std::unique_ptr<LectorNifsDeclarados> LeerNifsDeclarados(int32_t lngDeclaracion);
};

}  // namespace Kendrum
