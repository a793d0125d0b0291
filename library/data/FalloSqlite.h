#pragma once
// The fault of a failed call of the database engine. Faults a user can meet
// (another copy holding the file, a read-only file, a full disk, a damaged
// file, a missing table) get their own numbers and name their file; any
// other failure is fault 3075. The description keeps the engine's text and
// the statement, for the fault log.

#include <QString>

#include "library/data/Fallo.h"

struct sqlite3;

namespace Kendrum {

// The fault of the engine's result `codigo` with its text `textoMotor`, on
// the database file `ruta`, while running `sql` (empty when none).
Fallo FalloSqlite(int codigo, const QString& textoMotor, const QString& ruta, const QString& sql);

// The same for the last failed call on the open handle `base`.
Fallo FalloSqlite(sqlite3* base, int codigo, const QString& sql);

}  // namespace Kendrum
