#pragma once
// The header of one return (a row of TDeclaraciones) as properties, the
// statements on that table, and the totals, counts per book and detail lines
// of the return whose key is in datTDeclaraciones_CodDecla. Works on the user
// database already opened on ConexionGlobal().

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum {

class cTDeclaraciones {
 public:
  int32_t datTDeclaraciones_CodDecla = 0;    // CSCI
  int32_t datTDeclaraciones_CodDecr = 0;     // CSDE
  int32_t datTDeclaraciones_Secdeci = 0;     // SECDECI
  int32_t datTDeclaraciones_Ejercicio = 0;   // EJERCICIO
  int32_t datTDeclaraciones_DAnt = 0;        // DANT
  int16_t datTDeclaraciones_Periodo = 0;     // PERNUM
  QString datTDeclaraciones_Periodicidad;    // PERDAD
  QString datTDeclaraciones_Sustitutiva;     // SUST
  QString datTDeclaraciones_Complementaria;  // COMP

  // The declarant's returns by year, then key, each with its record count
  // (TablaDeclaraciones); null when none, also for a key no declarant has.
  Valor ObtenerDeclaraciones(int32_t lngDeclarante);
  // Key of a return with the declarant, year, period, periodicity and
  // previous-return number of the properties; 0 when none.
  int32_t ObtenerDeclaracion();
  // Adds the header as a new return; returns its key. A declarant that no
  // longer exists is fault 3167 and nothing is inserted.
  int32_t Insertar();
  // Rewrites the return of the key property; returns that key. A return
  // that no longer exists is fault 3167.
  int32_t Modificar();
  bool Borrar();
  int32_t Seleccion_MAX();
  // Whether a return has the declarant, year, period, periodicity and
  // sequence number of the properties.
  bool DeclaracionExiste();

  // Sums of BIMP, CUOTA, IMPTF as text (cTDeclaraciones_Totales.cpp, with
  // the two below).
  Valor ObtenerTotalesPorDeclaracion();
  // (0 To 4, 0 To 4): count and four sums per group of books.
  Valor ObtenerResumen();
  // (0 To 7): count of the return, then per book E, F, I, J, R, S, U.
  Valor ObtenerDetalles();
  // The detail lines of the requested sections (cTDeclaraciones_Detalles.cpp).
  Valor ImprimirDetalles(const Valor& varBuffer, bool blnFichero);
};

}  // namespace Kendrum
