#pragma once
// The rows of the submission file: every declared record of a return with
// the own data of its book joined, as 59 texts in a fixed column order, in key
// (CSDO) order. Works on the user database already opened on ConexionGlobal().

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "library/data/Recordset.h"
#include "library/data/Valor.h"

namespace Kendrum {

inline constexpr int kColumnasFichero = 59;

// Reads the rows one by one from a forward-only query on the library's
// connection, so the memory it takes does not grow with the return. The query
// stays open until the last row or the reader's end; a member that closes the
// user database meanwhile ends the reading with a fault.
class LectorDeclaradosFichero {
 public:
  explicit LectorDeclaradosFichero(int32_t lngDeclaracion);
  ~LectorDeclaradosFichero();
  LectorDeclaradosFichero(const LectorDeclaradosFichero&) = delete;
  LectorDeclaradosFichero& operator=(const LectorDeclaradosFichero&) = delete;

  // Puts the next row into `fila` (kColumnasFichero texts, as the table's
  // cells hold them), reusing the room its strings have; false, leaving
  // `fila` as it was, after the last row.
  bool Siguiente(std::vector<QString>& fila);

 private:
  std::unique_ptr<Recordset> rs_;
  bool primera_ = true;
};

// TablaDeclaradosFichero: (0 To 59, 0 To n), row 0 and column 59 empty; null
// when the return has no records.
Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion);

}  // namespace Kendrum
