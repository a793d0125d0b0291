#pragma once
// The rows of one forward-only query, read one after another by a streaming
// reader: the query is closed as soon as its rows are over, or when the
// reader goes, whichever comes first.

#include <memory>

#include "library/data/Recordset.h"

namespace Kendrum {

class FilasEnFlujo {
 public:
  explicit FilasEnFlujo(std::unique_ptr<Recordset> rs) : rs_(std::move(rs)) {}
  ~FilasEnFlujo();
  FilasEnFlujo(const FilasEnFlujo&) = delete;
  FilasEnFlujo& operator=(const FilasEnFlujo&) = delete;

  // Moves to the next row, the first one on the first call; false once the
  // rows are over. A query closed under the reader before its last row (a
  // member that closed the database) is fault 3021 with `cerrada` as detail.
  bool Siguiente(const char* cerrada);
  // The row Siguiente moved to.
  Recordset& Fila() { return *rs_; }

 private:
  std::unique_ptr<Recordset> rs_;
  bool primera_ = true;
};

}  // namespace Kendrum
