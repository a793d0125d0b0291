#pragma once
// What the printed documents show, read from the library's databases
// (RutaMdbMod, RutaMdbLec) for a declarant and one of its returns, so that
// printing needs no window open.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ListadoDetalles.h"

// The form of return `codDecla` of declarant `codDec`, with the presentation
// date as typed. A return the declarant does not have is fault 3021.
DatosImpreso CargarDatosImpreso(int32_t codDec, int32_t codDecla, const QString& fechaPresentacion);

// The page header of the detail listing of the same return, dated now.
CabeceraListado CargarCabeceraListado(int32_t codDec, int32_t codDecla);

// The detail lines of `peticion` (BufferPeticionDetalles) for the return
// `codDecla`: the printed form of the lines, or the file form (longer
// names) when `fichero`.
Kendrum::Valor LineasDetalle(int32_t codDecla, const Kendrum::Valor& peticion, bool fichero);
