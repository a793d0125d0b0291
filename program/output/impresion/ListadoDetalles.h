#pragma once
// The detail listing of chosen ranges of a return's records, book by book:
// printed (one paint routine for printer, preview and PDF) or written as a
// text file of 184-character lines. Both read the lines the library gives
// for the request (LineasDetalle) as they list them, page by page, and list
// each requested section with its count and the sums of its four amounts.
// Counters and sums are 64-bit, so a large business's listing does not
// overflow. Each has a form over an array of lines held whole.

#include <QDateTime>
#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/output/impresion/LineasListado.h"

class Hoja;
class QPrinter;

// Who and what the listing is about, as every page header shows it.
struct CabeceraListado {
  QString NIF;
  QString nombre;
  int32_t Ejercicio = 0;
  int16_t Periodo = 0;
  int16_t Periodicidad = 1;
  int32_t SECDECI = 0;
  QString Complementaria;
  QString Sustitutiva;
  int32_t DeclAnterior = 0;
  // The date and time written on every page.
  QDateTime Momento;
};

// The listing as one print job of `impresora`, or as the PDF file it prints
// to (ImprimirDocumento: written whole or not at all).
void ImprimirListadoDetalles(QPrinter& impresora, const CabeceraListado& cabecera,
                             const Kendrum::Valor& peticion, LineasListado& lineas);
void ImprimirListadoDetalles(QPrinter& impresora, const CabeceraListado& cabecera,
                             const Kendrum::Valor& peticion, const Kendrum::Valor& lineas);
// The listing drawn on `hoja` from its current page on; answers the number
// of pages it numbered.
int64_t PintarListadoDetalles(Hoja& hoja, const CabeceraListado& cabecera,
                              const Kendrum::Valor& peticion, LineasListado& lineas);
int64_t PintarListadoDetalles(Hoja& hoja, const CabeceraListado& cabecera,
                              const Kendrum::Valor& peticion, const Kendrum::Valor& lineas);

// The listing written to the file `ruta` as it is made, Windows-1252 with CR
// LF; an old file there is replaced only once the new one is complete. A
// file that cannot be written is a fault naming it.
void GrabarDetalles(const QString& ruta, const CabeceraListado& cabecera,
                    const Kendrum::Valor& peticion, LineasListado& lineas);
void GrabarDetalles(const QString& ruta, const CabeceraListado& cabecera,
                    const Kendrum::Valor& peticion, const Kendrum::Valor& lineas);
