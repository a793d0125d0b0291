#pragma once
// A declared record's own data (the fields of its book) lies in one of four
// tables: tdpfe (books E, F), tdpfr (R, S), tdpbi (I, J), tdpdoi (U). These
// procedures route between a record and those tables. Except where said, they
// work on the user database the caller has selected and opened on
// ConexionGlobal(), and a fault reaches the caller unchanged.

#include <QString>

#include <cstdint>
#include <memory>
#include <span>

#include "library/data/Valor.h"
#include "library/store/cTDatosPropios.h"

namespace Kendrum {

// The own-data object of book `cdtl` (compared exactly: upper case, one
// letter); null for any other book.
std::unique_ptr<cTDatosPropios> NuevosDatosPropios(const QString& cdtl);

// The statements of the own-data table of book `cdtl` (compared as above);
// null for any other book.
const cTDatosPropios::SentenciasTabla* SentenciasDeLibro(QStringView cdtl);

// The statements of the four own-data tables, in the order their rows are
// deleted.
std::span<const cTDatosPropios::SentenciasTabla* const> TablasDatosPropios();

// The own data of book `cdtl` read from the save form (slots 21 on, each
// converted as its column needs, amounts rounded to whole hundredths), with
// the fields of exercises 2012 and 2014 left 0 or empty when `ejercicio` is
// below their year (those slots are then not read); null for a book without
// own data.
std::unique_ptr<cTDatosPropios> DatosPropiosDeBuffer(const QString& cdtl, const Matriz& buffer,
                                                     int16_t ejercicio);

// Deletes the own data of record (csci, csdo) from all four tables.
void BorrarDatosPropios(int32_t csci, int32_t csdo);

// Deletes the own data of every record of return `csci` from all four tables,
// all or nothing.
void BorrarDatosPropiosDeDeclaracion(int32_t csci);

// Deletes every record of return `csci` from tOperadores (their own data is
// BorrarDatosPropiosDeDeclaracion's).
void EliminarDeclarados(int32_t csci);

// Copies the own data of record (csciOrigen, csdoOrigen) of book `cdtl` to
// record (csciNueva, csdoNuevo), exactly as stored. False when the source
// record has no own-data row or its book has none.
bool DuplicarDatosPropios(int32_t csciNueva, int32_t csciOrigen, int32_t csdoOrigen,
                          int32_t csdoNuevo, const QString& cdtl);

// Copies every record of return `csciOrigen`, with its own data, into return
// `csciNueva`, in CSDO order, all or nothing: a record without own data is
// copied with its common row; a fault while copying a record's own data shows
// the library's message, undoes the whole copy and reaches the caller. Answers
// the number of records copied. The two keys must differ (fault 5).
int32_t DuplicarDeclarados(int32_t csciNueva, int32_t csciOrigen);

}  // namespace Kendrum
