#pragma once
// The returns of the user database, as the program's return model uses them:
// list a declarant's returns, save, find, copy and delete them (a delete takes
// the records and their own data with it), and read a return's totals, counts
// per book and detail lines. Created by name as "Kendrum.cDeclaraciones".
// A key no row has is no fault for a read or a delete: a return or
// declarant that another copy of the program deleted meanwhile lists, counts
// and sums as one without records, and deletes nothing; ExisteDeclaracion
// tells the caller that knows which return it showed. A save or a copy that
// would store nothing because the return (or, for a new return, its
// declarant) is gone is fault 3167 (FalloDeclaracionNoExiste), naming its
// table, and changes nothing.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Registro.h"
#include "library/data/Valor.h"

namespace Kendrum {

class LectorLineasDetalle;

class cDeclaraciones : public Objeto {
 public:
  QString mdblec;  // kept; no member reads it
  QString mdbmod;

  // TablaDeclaraciones of the declarant; null when it has none (or no
  // declarant has that key).
  Valor ObtenerDeclaraciones(int32_t lngDeclarante);
  // Deletes the return with its records and their own data, all or nothing;
  // true, also when no return has that key (then nothing is deleted).
  bool EliminarDeclaracion(int32_t lngDeclaracion);
  // Deletes every return of the declarant that way, all or nothing.
  bool BorrarTodas(int32_t lngDeclarante);
  // Adds a return with the header given and copies into it every record of
  // return `lngCodDecla` with its own data; returns the new key. A failed copy
  // (a source return that is gone among them: fault 3167) is a fault and
  // leaves no new return.
  int32_t DuplicarDeclaracion(int32_t lngCodDecla, int32_t lngSecDeci, int32_t lngEjercicio,
                              int32_t lngDeclarante, int16_t intPeriodo, const QString& intPerdad,
                              const QString& strSust, const QString& strCompl,
                              const Valor& lngDeclAnt);
  // Inserts a return (`lngCodDecla` below 1) or rewrites return `lngCodDecla`;
  // returns its key. A return to rewrite, or the declarant of a new one, that
  // no longer exists is fault 3167.
  int32_t GuardarDeclaracion(int32_t lngCodDecla, int32_t lngSecDeci, int32_t lngEjercicio,
                             int32_t lngDeclarante, int16_t intPeriodo, const QString& intPerdad,
                             const QString& strSust, const QString& strCompl,
                             const Valor& lngDeclAnt);
  // Always the empty value.
  Valor ObtenerTotalDeclarados(int32_t lngCodeclar);
  // Key of a return of the declarant with that year, period, periodicity and
  // previous-return number; 0 when none.
  int32_t ObtenerDeclaracion(int32_t lngCodDecl, int32_t lngEjercicio, int16_t intPeriodo,
                             int16_t intPeriodicidad, int16_t intDeclAnt);
  bool DeclaracionExiste(int32_t lngDeclarante, int32_t lngEjercicio, int16_t intPeriodo,
                         const QString& intPerdad, int32_t lngSecDeci);
  // Whether return `lngDeclaracion` is stored, by its key.
  bool ExisteDeclaracion(int32_t lngDeclaracion);
  // The three below answer for a key no return has as for a return without
  // records.
  // ResumenDeclaracion: (0 To 4, 0 To 4), count and sums per group of books.
  Valor ObtenerResumen(int32_t lngDeclaracion);
  // DetalleLibros: (0 To 7), count of the return, then per book.
  Valor ObtenerDetalles(int32_t lngDeclaracion);
  // LineasDetalle of the sections `varBuffer` asks for.
  Valor ImprimirDetalles(int32_t lngDeclaracion, const Valor& varBuffer, bool blnFichero);
  // The same lines of column `columna` of the request alone, read one by one
  // as the records are read, for a listing that does not hold them: the user
  // database stays open for the reader. No lines for a key no return has.
  std::unique_ptr<LectorLineasDetalle> LeerLineasDetalle(int32_t lngDeclaracion,
                                                         const Valor& varBuffer, int columna,
                                                         bool blnFichero);
  // About how many lines the request gives (LectorLineasDetalle::Cantidad).
  int64_t ContarLineasDetalle(int32_t lngDeclaracion, const Valor& varBuffer);
};

}  // namespace Kendrum
