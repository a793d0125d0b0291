#pragma once
// The sequence number a new or copied return is offered: one more than that
// of the most recently created return of the same year and period number
// (the periodicity does not count, so March and the first quarter share
// their numbers).

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

// `tabla` is the declarant's TablaDeclaraciones (null when it has none);
// `ejercicio` the year as typed; `periodo` the period number.
int16_t SecuenciaPropuesta(const Kendrum::Valor& tabla, const QString& ejercicio, int16_t periodo);
