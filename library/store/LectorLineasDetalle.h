#pragma once
// The detail lines of one section of a listing request (one column of
// BufferPeticionDetalles), read one by one as the records are read, so that a
// listing of any size is made without holding its lines: the lines that
// cDeclaraciones.ImprimirDetalles puts in its array for that column, in the
// same order and form. Works on the user database already opened on
// ConexionGlobal(); the query stays open until the last line or the reader's
// end, and a member that closes the user database meanwhile ends the reading
// with a fault.

#include <QString>

#include <array>
#include <cstdint>

#include "library/data/Valor.h"
#include "library/store/FilasEnFlujo.h"

namespace Kendrum {

// One line of LineasDetalle, its slots as the array's rows: 0 the section
// key, 1 the identification text, 2 CDTL, 3 CDO, 4 FDE, 5 BIMP, 6 CUOTA,
// 7 IMPTF, 8 CD ("0" outside the received-invoice books).
inline constexpr int kCeldasLineaDetalle = 9;
using LineaDetalle = std::array<Valor, kCeldasLineaDetalle>;

struct SeccionDetalle;

// The statement the reader runs for a section (bound in order: the return's
// key, the book, how many records and from which position), with the
// received invoices' own data joined when `conCD`. For measuring the reader
// beside its floor.
const QString& SentenciaLineasDetalle(bool conCD);

class LectorLineasDetalle {
 public:
  // The lines of column `columna` of `peticion` for return `csci`, in the
  // file form (longer names) when `blnFichero`. A column whose key is none of
  // the seven sections, or whose range holds no position, gives none.
  LectorLineasDetalle(int32_t csci, const Matriz& peticion, int columna, bool blnFichero);
  LectorLineasDetalle(const LectorLineasDetalle&) = delete;
  LectorLineasDetalle& operator=(const LectorLineasDetalle&) = delete;

  // Puts the next line into `linea`; false, leaving it as it was, after the
  // last one.
  bool Siguiente(LineaDetalle& linea);

  // About how many lines the column gives: the positions of its range that
  // the book's records reach (a received invoice with two own-data rows
  // gives two lines).
  static int64_t Cantidad(int32_t csci, const Matriz& peticion, int columna);

 private:
  QString Identificacion(const Recordset& rs);

  const SeccionDetalle* seccion_;
  bool fichero_;
  FilasEnFlujo filas_;
  // What every line of the section holds alike, shared by the lines.
  QString clave_;
  Valor libro_;
  const Valor cero_{QStringLiteral("0")};
  // The texts of the identification, their room kept from line to line.
  QString cnipr_, nif_, nifdpr_, nombre_;
};

}  // namespace Kendrum
