#pragma once
// A floor's own handle on the user database through SQLite's C API, with the
// library's temporary store and page cache, so that the floor reads the file
// as the library does.

#include <QString>

#include <cstdint>
#include <sqlite3.h>

namespace Bench {

struct BaseSuelo {
  explicit BaseSuelo(const QString& ruta) {
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &base, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK)
      sqlite3_exec(base, "PRAGMA temp_store=MEMORY; PRAGMA cache_size=-32768", nullptr, nullptr,
                   nullptr);
  }
  ~BaseSuelo() { sqlite3_close(base); }
  BaseSuelo(const BaseSuelo&) = delete;
  BaseSuelo& operator=(const BaseSuelo&) = delete;
  sqlite3* base = nullptr;
};

// A cell of the current row read as it is stored, with nothing made of it:
// a number that the compiler cannot drop, for floors that only read.
inline int64_t LeerCelda(sqlite3_stmt* s, int k) {
  switch (sqlite3_column_type(s, k)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(s, k);
    case SQLITE_FLOAT:
      return static_cast<int64_t>(sqlite3_column_double(s, k));
    case SQLITE_NULL:
      return 0;
    default: {
      const unsigned char* texto = sqlite3_column_text(s, k);
      return sqlite3_column_bytes(s, k) + (texto ? texto[0] : 0);
    }
  }
}

}  // namespace Bench
