#pragma once
// The declarants of the user database (CSDE, dni_cifd, nombred by tax
// number, the rows of the declarant list) read row by row from a forward-only
// query, which sorts them all before the first row: each row is handed over as the engine holds it,
// texts in UTF-8 without a copy, so that a list of a hundred thousand declarants is kept once, in
// the caller's own small form. Works on the user database already opened on ConexionGlobal(); the
// query stays open until the last row or the reader's end, and a member that closes the user
// database meanwhile ends the reading with a fault.

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

#include "library/store/FilasEnFlujo.h"

namespace Kendrum {

// One declarant. The texts are the user's form (an apostrophe where the
// store keeps an acute accent) and hold until the next row is read.
struct FilaDeclarante {
  int32_t csde = 0;
  QByteArrayView nif;
  QByteArrayView nombre;
};

class LectorDeclarantes {
 public:
  LectorDeclarantes();
  LectorDeclarantes(const LectorDeclarantes&) = delete;
  LectorDeclarantes& operator=(const LectorDeclarantes&) = delete;

  // Puts the next row into `fila`; false after the last one.
  bool Siguiente(FilaDeclarante& fila);

 private:
  FilasEnFlujo filas_;
  // The texts of the row that held an accent, in their user's form.
  QByteArray conApostrofo_[2];
};

}  // namespace Kendrum
