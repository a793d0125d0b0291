#pragma once
// The library's module of shared procedures: results as arrays, text
// escaping for stored text, blank and number conversions, and the date,
// period and country-code tests.

#include <QString>
#include <QVariant>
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

// Stored text never holds an apostrophe: it is kept as the acute accent.
QString QuitarComillas(const QString& texto);
QString PonerComillas(const Valor& valor);
QString PonerComillas(const QVariant& valor);
// The same on a text in place, for readers of very many rows.
void PonerComillasEn(QString& texto);

double BC(const Valor& valor);
Valor CB(Valor& valor);

QString FormatearCeros(double valor, int16_t longitud, const QString& relleno);
bool EsNumericoGuion(const QString& texto);
bool SoloDigitos(const QString& texto);
bool ValidarFecha(const QString& fecha, bool = true);
int16_t TipoPeriodo(const QString& codigo);
int16_t MesFinPeriodo(const QString& codigo);
bool EsPaisUE(const QString& codigo);
QString DosDigitos(int16_t numero);

}  // namespace General
}  // namespace Kendrum
