#pragma once
// What a user is told about a fault of a database file (Kendrum::EsFalloDeBase):
// what happened, the file, and what to do, in the interface language and
// without the engine's text or the statement, which go to the fault log.

#include <QString>

#include <cstdint>

#include "library/data/Fallo.h"

// The text of `fallo` in the language of `baseIdioma` (0 Spanish, 10000
// Basque), naming its file (and the missing table); empty text for any fault
// that is not one of a database file. A damaged or incomplete file is to be
// restored from a backup, but for the reference database (718Lec.mdb), which
// comes with the program. A row deleted meanwhile is told as by
// TextoFilaEliminada, nothing saved.
QString TextoFalloBase(const Kendrum::Fallo& fallo, int32_t baseIdioma);

// The return, declarant or record (as the fault's table says) that another
// copy of the program deleted, in the database the fault names; with
// `guardaba`, also that nothing was saved.
QString TextoFilaEliminada(const Kendrum::Fallo& fallo, int32_t baseIdioma, bool guardaba);
