#pragma once
// The totals of a validated record file: for the whole file (part 0) and for
// each telematic part of 7,999 accepted declared records (parts 1 to 20), the
// number of records and the sums of bases, quotas and invoice totals, both as
// the declarant record declares them and as the declared records add up.
// Amounts are hundredths.

#include <array>
#include <cstdint>

class TotalesCalculados {
 public:
  static constexpr int kUltimaParte = 20;
  static constexpr int kRegistrosPorParte = 7999;

  enum Campo : int { Registros = 0, Bases = 1, Cuotas = 2, Facturas = 3 };
  enum Columna : int { Declarado = 0, Calculado = 1 };

  // A cell not written yet reads 0. A part beyond the last is a
  // subscript-out-of-range fault, so a file too long for the table ends its
  // run instead of summing into nowhere.
  double Dato(int parte, Campo campo, Columna columna) const;
  void Poner(int parte, Campo campo, Columna columna, double valor);
  void Sumar(int parte, Campo campo, Columna columna, double cantidad);

 private:
  static int Posicion(int parte, Campo campo, Columna columna);

  std::array<double, std::size_t{kUltimaParte + 1} * 4 * 2> celdas_{};
};
