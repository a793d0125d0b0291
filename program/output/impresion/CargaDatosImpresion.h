#pragma once
// What the printed documents show, read from the library's databases
// (RutaMdbMod, RutaMdbLec) for a declarant and one of its returns, so that
// printing needs no window open.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Valor.h"
#include "library/store/LectorLineasDetalle.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ListadoDetalles.h"

// The form of return `codDecla` of declarant `codDec`, with the presentation
// date as typed. A return the declarant does not have (another copy of the
// program deleted it) is fault 3167 naming TDeclaraciones.
DatosImpreso CargarDatosImpreso(int32_t codDec, int32_t codDecla, const QString& fechaPresentacion);

// The page header of the detail listing of the same return, dated now.
CabeceraListado CargarCabeceraListado(int32_t codDec, int32_t codDecla);

// The detail lines of column `columna` of `peticion` (BufferPeticionDetalles)
// for the return `codDecla`, read one by one: the printed form of the lines,
// or the file form (longer names) when `fichero`.
std::unique_ptr<Kendrum::LectorLineasDetalle> LeerLineasDetalle(int32_t codDecla,
                                                                const Kendrum::Valor& peticion,
                                                                int columna, bool fichero);

// About how many detail lines `peticion` gives for the return `codDecla`; a
// return that no longer exists is fault 3167 (the listing reads its lines
// after this count).
int64_t ContarLineasDetalle(int32_t codDecla, const Kendrum::Valor& peticion);
