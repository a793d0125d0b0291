#pragma once
// A floor's own handle on the user database through SQLite's C API, with the
// library's temporary store and page cache, so that the floor reads the file
// as the library does.

#include <QString>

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

}  // namespace Bench
