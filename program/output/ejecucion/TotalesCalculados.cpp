/*
 * Keeps the sums in one flat array, where reading, setting and adding share the index and the
 * range check of Posicion.
 */
#include "program/output/ejecucion/TotalesCalculados.h"

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/Relanzar.h"

double TotalesCalculados::Dato(int parte, Campo campo, Columna columna) const {
  return celdas_[Posicion(parte, campo, columna)];
}

void TotalesCalculados::Poner(int parte, Campo campo, Columna columna, double valor) {
  celdas_[Posicion(parte, campo, columna)] = valor;
}

void TotalesCalculados::Sumar(int parte, Campo campo, Columna columna, double cantidad) {
  celdas_[Posicion(parte, campo, columna)] += cantidad;
}

namespace {
constexpr int kTextoDemasiadasPartes = 726;
}

int TotalesCalculados::Posicion(int parte, Campo campo, Columna columna) {
  // The message names the limit in records: 20 parts of 7,999 make 159,980.
  if (parte < 0 || parte > kUltimaParte)
    throw Kendrum::Fallo(Kendrum::FalloSubindice, kOrigenVertalo,
                         Texto(kTextoDemasiadasPartes)
                             .arg(kUltimaParte * kRegistrosPorParte)
                             .arg(kUltimaParte)
                             .arg(kRegistrosPorParte));
  // Part 1, Cuotas, Calculado gives (1 * 4 + 2) * 2 + 1 = 13; the last cell is (20 * 4 + 3) * 2 +
  // 1 = 167, of 168.
  return (parte * 4 + campo) * 2 + columna;
}
