#pragma once
// The look at a database file's structure that a start can afford at any
// size: a few pages read, however large the file. The file's header, its
// size against its page count, the list of free pages and the first page of
// every table and index are checked as the engine itself checks a page when
// it loads one, so a sound file never fails here; damage deeper inside the
// tables is left to the whole-file check (PRAGMA quick_check) and to the
// query that meets it.

#include <QString>

struct sqlite3;

namespace Kendrum {

struct DefectoArchivo {
  // What is wrong, for the fault log; empty when the structure is sound.
  QString detalle;
  // True when the file was last written by something other than this
  // engine as it writes today (an old engine or a foreign tool), or is kept
  // in a form these reads cannot see whole (a write-ahead log): only the
  // whole-file check can vouch for it.
  bool pideComprobacionEntera = false;
};

// Checks the structure of the main database open on `base` (the file
// `ruta`), holding a read lock while it reads (or the transaction already
// open), through the engine's own file handle: opening the file a second
// time would release the process's locks on it when closed. A failure to
// read is the fault of a database file (FalloSqlite.h).
DefectoArchivo ComprobarEstructura(sqlite3* base, const QString& ruta);

}  // namespace Kendrum
