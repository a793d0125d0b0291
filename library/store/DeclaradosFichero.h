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
#include "library/store/ConsultaSQLite.h"

namespace Kendrum {

inline constexpr int kColumnasFichero = 59;

// Reads the rows one by one from a forward-only query, so the memory it takes
// does not grow with the return. With `directa` the query runs straight on
// SQLite on a read-only connection of its own: fast, it sees what is committed
// (every public member commits before it returns), and a write on the file
// cannot commit until the reader ends. Otherwise it runs on the library's
// connection, and a member that closes the user database meanwhile ends the
// reading with a fault.
class LectorDeclaradosFichero {
 public:
  explicit LectorDeclaradosFichero(int32_t lngDeclaracion,
                                   bool directa = ConsultaSQLite::Disponible());
  ~LectorDeclaradosFichero();
  LectorDeclaradosFichero(const LectorDeclaradosFichero&) = delete;
  LectorDeclaradosFichero& operator=(const LectorDeclaradosFichero&) = delete;

  // Puts the next row into `fila` (kColumnasFichero texts, as the table's
  // cells hold them); false, leaving `fila` as it was, after the last row.
  bool Siguiente(std::vector<QString>& fila);

 private:
  bool SiguienteConexion(std::vector<QString>& fila);

  std::unique_ptr<ConsultaSQLite> directa_;
  std::unique_ptr<Recordset> rs_;
  bool primera_ = true;
};

// TablaDeclaradosFichero: (0 To 59, 0 To n), row 0 and column 59 empty; null
// when the return has no records.
Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion);

}  // namespace Kendrum
