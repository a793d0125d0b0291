#pragma once
// The rows of a query as an array, the stored text given back as read
// (PonerComillas).

#include <QString>
#include <QVariantList>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum {

class Recordset;

namespace General {

inline constexpr int kModoFila = 0;   // FilaResultado
inline constexpr int kModoTabla = 2;  // TablaResultado

// Mode 0: the one-dimensional (0 to c) row; mode 2: the (0 to c, 0 to r)
// table with row 0 and column c empty. Null when the recordset has no rows.
Valor RecordsetAArray(Recordset& rs, int32_t modo);
// Runs a query on the selected database and gives its rows as RecordsetAArray
// does, the recordset closed.
Valor ConsultaAArray(const QString& sql, int32_t modo, const QVariantList& parametros = {});

}  // namespace General
}  // namespace Kendrum
