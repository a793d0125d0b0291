/*
 * Draws the heading of the printed form: its box with logo, dividing lines and form number, the
 * bilingual titles, and the return's year and period. ImprimirCabecera runs three steps over one
 * Hoja, whose size, weight, slant and face carry over from call to call, so a step can depend on
 * what the one before left set. Return data enters in the last step; the rest is fixed text at
 * fixed places.
 */
#include <QStringList>

#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/DibujosImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ImprimirGeneral.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "tressa/cMiscelaneos.h"

namespace {

const QString kArial = QStringLiteral("arial");

void ImprimirMarcoCabecera(Hoja& hoja) {
  hoja.Grosor(5);
  ImprimirCajaBlanca(hoja, 0.1, 0.1, 190.5, 38);
  DibujarLogo(hoja, 2, 7, 16);
  hoja.Grosor(3);
  ImprimirLinea(hoja, 50.4, 0.1, 50.4, 38);
  ImprimirLinea(hoja, 50.4, 32, 167.24, 32);
  ImprimirLinea(hoja, 109.4, 32, 109.4, 38);
  ImprimirLinea(hoja, 167.24, 0.1, 167.24, 38);
  // These texts keep the face the job started with.
  hoja.Tamano(7);
  ImprimirTextoIzquierda(hoja, 52.4, 33.3, QStringLiteral("Ekitaldia:"));
  ImprimirTextoIzquierda(hoja, 52.4, 35.88, QStringLiteral("Ejercicio:"));
  hoja.Cursiva(true);
  ImprimirTextoIzquierda(hoja, 111.4, 33.3, QStringLiteral("Epealdia:"));
  hoja.Cursiva(false);
  ImprimirTextoIzquierda(hoja, 111.4, 35.88, QStringLiteral("Per\u00EDodo:"));
  hoja.Negrita(false);
  hoja.Tamano(36);
  ImprimirTextoCentrado(hoja, 167.24, 15, 190.54 - 167.24, QStringLiteral("718"));
}

void ImprimirTextoCursiva(Hoja& hoja, double x, double y, const QString& texto) {
  hoja.Cursiva(true);
  ImprimirTextoIzquierda(hoja, x, y, texto);
  hoja.Cursiva(false);
}

// Takes both edges and then the height, while ImprimirTextoCentrado takes left edge, height and
// width: edges 50 and 167 become a width of 117.
void ImprimirCentradoCursiva(Hoja& hoja, double a, double b, double y, const QString& texto) {
  hoja.Cursiva(true);
  ImprimirTextoCentrado(hoja, a, y, b - a, texto);
  hoja.Cursiva(false);
}

// The department heading in Basque, then in Spanish, as the outside library
// words it; the library object lives for these two readings only.
void ImprimirHacienda(Hoja& hoja) {
  // HaciendaFiscalidad takes no language argument, so setIdioma must come before each reading.
  UsoTressa<Tressa::cMiscelaneos> tressa;
  tressa->setIdioma(1000);
  ImprimirTextoCentrado(hoja, 0, 22, 50, tressa->HaciendaFiscalidad());
  tressa->setIdioma(0);
  ImprimirTextoCentrado(hoja, 0, 26, 50, tressa->HaciendaFiscalidad());
}

void ImprimirTituloCabecera(Hoja& hoja) {
  hoja.Tamano(6);
  hoja.Fuente(kArial);
  hoja.Negrita(true);
  ImprimirTextoCursiva(hoja, 21, 10, kAdministracionEuskera);
  ImprimirTextoIzquierda(hoja, 20, 13, kAdministracionCastellano);
  hoja.Tamano(7);
  hoja.Negrita(false);
  ImprimirHacienda(hoja);
  hoja.Tamano(6);
  hoja.Negrita(true);
  ImprimirTextoCentrado(hoja, 0, 29, 50, kDireccionWeb);
  hoja.Negrita(false);
  hoja.Tamano(11);
  ImprimirCentradoCursiva(hoja, 50, 167, 2, QStringLiteral("BALIO ERANTSIAREN GAINEKO ZERGA"));
  ImprimirTextoCentrado(hoja, 50, 7, 117, QStringLiteral("IMPUESTO SOBRE EL VALOR A\u00D1ADIDO"));
  hoja.Tamano(9);
  hoja.Negrita(true);
  ImprimirCentradoCursiva(
      hoja, 50, 169, 12,
      QStringLiteral("BEZaren erregistro liburuetan jasotzen diren eragiketen aitorpena"));
  ImprimirTextoCentrado(
      hoja, 50, 16, 119,
      QStringLiteral("Declaraci\u00F3n de operaciones incluidas en los libros registro de IVA"));
  hoja.Negrita(false);
  hoja.Tamano(8);
  // The bracket opens in the Basque text and closes in the Spanish one, so the two must stay a
  // pair.
  ImprimirEtiquetaCentrada(hoja, 50, 21, 117,
                           QStringLiteral("(BEZaren Erregelamenduko 62.1 artikulua"),
                           QStringLiteral("Art\u00EDculo 62.1 RIVA)"));
  // The same words for every periodicity, as on the official form.
  ImprimirEtiquetaCentrada(hoja, 50, 24, 117, QStringLiteral("Hileko aitorpena"),
                           QStringLiteral("Declaraci\u00F3n mensual"));
}

// The values stand at 34.5, between the Basque label at 33.3 and the Spanish one at 35.88, so that
// one value serves both. A period without a name leaves its cell with the labels alone.
void ImprimirEjercicioPeriodo(Hoja& hoja, const DatosImpreso& datos) {
  hoja.Fuente(kArial);
  hoja.Tamano(7);
  hoja.Negrita(true);
  ImprimirTextoIzquierda(hoja, 64, 34.5, QString::number(datos.Ejercicio));
  const QString periodo = NombrePeriodo(datos.Periodo, datos.Periodicidad).Texto();
  if (!periodo.isEmpty()) ImprimirTextoIzquierda(hoja, 125, 34.5, periodo);
  hoja.Negrita(false);
}

}  // namespace

void ImprimirCabecera(Hoja& hoja, const DatosImpreso& datos) {
  // Must run first: its texts use the face found on the sheet, which ImprimirTituloCabecera
  // changes to Arial.
  ImprimirMarcoCabecera(hoja);
  ImprimirTituloCabecera(hoja);
  ImprimirEjercicioPeriodo(hoja, datos);
}
