#pragma once
// The texts both forms of the detail listing share, in the interface
// language: title, date and time, header items, section line and record
// date.

#include <QDateTime>
#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

struct CabeceraListado;

namespace TextosListado {

// Text `id` of the string table in the interface language, upper-cased.
QString Mayusculas(int id);

QString Titulo(const CabeceraListado& c);
QString FechaHora(const QDateTime& momento);
QString ItemNif(const CabeceraListado& c);
QString ItemNombre(const CabeceraListado& c);
QString ItemEjercicio(const CabeceraListado& c);
QString ItemPeriodo(const CabeceraListado& c);
QString ItemSecuencia(const CabeceraListado& c);
QString TextoPagina(int64_t pagina);
// The range of request column k and the book's record count.
QString LineaSeccion(const Kendrum::Matriz& peticion, int k);
// "O" in Spanish, "E" in Basque: the operation-key column.
QString LetraOperacion();
// The record date of a yyyymmdd value in the language's order; empty when
// the record has none (0, empty or null).
QString FechaRegistro(const Kendrum::Valor& fecha);
// The same in ASCII at `destino`, which has room for kLargoFechaRegistro
// characters; answers how many it wrote.
inline constexpr int kLargoFechaRegistro = 10;
int EscribirFechaRegistro(char* destino, const Kendrum::Valor& fecha);
// An amount in hundredths as a whole number; an empty text or null is 0.
int64_t Centesimas(const Kendrum::Valor& importe);

}  // namespace TextosListado
