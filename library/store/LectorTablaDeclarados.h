#pragma once
// The record list of a return (the rows of TablaDeclarados: CSDO, NIF,
// NOMBRE, CDTL, CDO, IMPTF in CSDO order) read row by row from a forward-only
// query, for a list too large to hold twice, without counting them first
// (counting reads as much again): each row is handed over as the
// engine holds it, texts in UTF-8 without a copy, so the caller keeps the
// rows in its own small form. Works on the user database already opened on
// ConexionGlobal(); the query stays open until the last row or the reader's
// end, and a member that closes the user database meanwhile ends the reading
// with a fault.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <memory>

#include "library/store/FilasEnFlujo.h"

namespace Kendrum {

// One row of the list. The texts are the user's form (an apostrophe where
// the store keeps an acute accent) and hold until the next row is read.
struct FilaTablaDeclarados {
  int32_t csdo = 0;
  QByteArrayView nif;
  QByteArrayView nombre;
  QByteArrayView cdtl;
  QByteArrayView cdo;
  double imptf = 0;  // hundredths, as stored
};

class LectorTablaDeclarados {
 public:
  explicit LectorTablaDeclarados(int32_t lngDeclaracion);
  LectorTablaDeclarados(const LectorTablaDeclarados&) = delete;
  LectorTablaDeclarados& operator=(const LectorTablaDeclarados&) = delete;

  // Puts the next row into `fila`; false after the last one.
  bool Siguiente(FilaTablaDeclarados& fila);

 private:
  FilasEnFlujo filas_;
  // The texts of the row that held an accent, in their user's form.
  QByteArray conApostrofo_[4];
};

}  // namespace Kendrum
