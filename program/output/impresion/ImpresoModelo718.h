#pragma once
// The official 718 form of a return, one copy per call: a single page of five
// framed blocks (heading, declarant, complementary or substitutive return,
// summary, date and signature), every label in Basque and Spanish. The copies
// differ only in the title under the last block.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

class Hoja;
class QPrinter;

// What the form shows, gathered before printing so that no window is needed.
struct DatosImpreso {
  // Declarant.
  QString NIF;
  QString nombre;
  QString Domicilio;
  int32_t Numero = 0;
  QString Letra;
  QString Escal;
  QString Piso;
  QString Mano;
  QString Telefono;
  QString Municipio;
  int32_t CPost = 0;
  // The province's name in capitals, empty when its code is unknown.
  QString Provincia;
  // Print state.
  int32_t Ejercicio = 0;
  int16_t Periodo = 0;
  int16_t Periodicidad = 1;
  // The presentation date as typed, in the interface language's order.
  QString FechaPresentacion;
  // Return.
  int32_t NoDeclarados = 0;
  QString Complementaria;
  QString Sustitutiva;
  int32_t DeclAnterior = 0;
  // Sums of BIMP, CUOTA and IMPTF in hundredths as texts (empty texts for a
  // return without records); null prints no amounts.
  Kendrum::Valor Totales = Kendrum::Valor::Null();
};

// One copy as one print job of `impresora`, or as the PDF file it prints to
// (ImprimirDocumento: written whole or not at all).
void ImprimirDeclaracion(QPrinter& impresora, const DatosImpreso& datos,
                         const QString& tituloCastellano, const QString& tituloEuskera);

// One copy drawn on the current page of `hoja`; the sheet's font and drawing
// width are as before afterwards.
void PintarDeclaracion(Hoja& hoja, const DatosImpreso& datos, const QString& tituloCastellano,
                       const QString& tituloEuskera);

// The Basque suffix of a date on day `dia` ("ean", "an" or "n"), empty for a
// number that is no day.
QString SufijoDia(int16_t dia);
