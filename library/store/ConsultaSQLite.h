#pragma once
// A forward-only query straight on SQLite's C interface, on a read-only
// connection of its own, for reading very many rows: Qt SQL turns every cell
// of every row into a QVariant before the caller sees it, which caps a wide
// query far below what the submission file needs.
//
// It uses the SQLite library that the Qt driver has already loaded, never a
// second copy: two copies of SQLite in one process would break each other's
// file locks. While it is open, a write on the same file cannot commit.

#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace Kendrum {

class ConsultaSQLite {
 public:
  // True when the Qt driver's SQLite library is loaded and can be used here.
  static bool Disponible();

  // Opens `ruta` read-only and runs `sql` with `parametro` bound to its one
  // "?". A fault (3049, 3075) when the file cannot be opened or the query
  // fails.
  ConsultaSQLite(const QString& ruta, const QString& sql, int64_t parametro);
  ~ConsultaSQLite();
  ConsultaSQLite(const ConsultaSQLite&) = delete;
  ConsultaSQLite& operator=(const ConsultaSQLite&) = delete;

  // Moves to the next row; false after the last one.
  bool Siguiente();
  bool EsNulo(int k) const;
  // Puts cell k of the current row into `destino` as text, as the result
  // arrays hold it: a number in its ordinary text form, null as empty text,
  // acute accents back to apostrophes. The room `destino` already has is
  // reused, so reading row after row into the same strings allocates little.
  void Texto(int k, QString& destino) const;

 private:
  [[noreturn]] void Fallar(long numero, const QString& que);
  void Terminar();

  sqlite3* base_ = nullptr;
  sqlite3_stmt* consulta_ = nullptr;
};

}  // namespace Kendrum
