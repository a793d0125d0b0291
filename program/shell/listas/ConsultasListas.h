#pragma once
// What fills each lookup list, by its key ("SIGLAS", "PROV", ... in upper
// case): a query on the reference database, or rows the program writes itself
// in the current language.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

// The month of a return as the lists valid by month compare it: the year's
// digits followed by the period in two digits (2014 and 3 give "201403").
QString MesDeclaracion(int32_t ejercicio, int16_t periodo);

// The SELECT of a list read from the reference database, in Spanish or in
// Basque; `mes` (MesDeclaracion) filters "MC" and "OPE", and "MC" has no
// query before 201401. Empty text when nothing is to be read.
QString ConsultaLista(const QString& clave, bool euskera, const QString& mes);

// The lists the program writes: "PERIODO", "TIPO", "MAR", "TOI" and "CD".
bool EsListaEscrita(const QString& clave);
// Such a list as a table of results (code in column 0, description in column
// 1, rows from 1), its descriptions upper-cased in the current language.
Kendrum::Matriz ListaEscrita(const QString& clave);

// The code of a period in the "PERIODO" list: the month's number, or for a
// quarter (periodicity 2) "1T" to "4T", so that a quarterly return finds its
// quarter; empty text for a period the list does not hold.
QString CodigoPeriodoLista(int16_t periodo, int32_t periodicidad);

// True for the lists the reference database orders by their descriptions
// ("PROV", "PAIS", "CEM", "SI"): the program orders them itself, as a reader
// of the interface language expects (Ávila among the A's).
bool OrdenadaPorDescripcion(const QString& clave);
// The rows of a table of results (code in column 0, description in column
// 1, rows from 1) ordered by description with the collation of Spanish or
// Basque, rows of equal descriptions in their order; a null table stays null.
Kendrum::Valor OrdenarPorDescripcion(const Kendrum::Valor& tabla, bool euskera);
