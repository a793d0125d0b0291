/*
 * Draws the foot of the form: the signature box, the presentation date in both languages, and the
 * title of the copy being printed. The date text depends on the language in force, so it is built
 * under two short-lived language changes before anything is drawn. Size 9, set with the fixed
 * texts, also serves the date, so that step must come before it.
 */
#include "program/output/impresion/BloquesImpreso.h"
#include "program/output/impresion/Hoja.h"
#include "program/output/impresion/IdiomaTemporal.h"
#include "program/output/impresion/ImpresoModelo718.h"
#include "program/output/impresion/ImprimirGeneral.h"
#include "program/shell/controles/Fechas.h"

namespace {

constexpr int32_t kCastellano = 0;
constexpr int32_t kEuskera = 10000;

void ImprimirMarcoFirma(Hoja& hoja) {
  hoja.Grosor(5);
  ImprimirCajaBlanca(hoja, 0.1, 226, 190.5, 270);
  hoja.Grosor(3);
  ImprimirLinea(hoja, 70, 241, 140, 241);
}

void ImprimirTextosFirma(Hoja& hoja, const QString& tituloCastellano,
                         const QString& tituloEuskera) {
  hoja.Tamano(9);
  hoja.Cursiva(true);
  ImprimirTextoIzquierda(hoja, 60, 235, QStringLiteral("Data"));
  hoja.Cursiva(false);
  ImprimirTextoIzquierda(hoja, 60, 238, QStringLiteral("Fecha"));
  ImprimirEtiquetaCentrada(hoja, 70, 243, 70, QStringLiteral("Sinadura eta zigilua"),
                           QStringLiteral("Sello y firma"));
  // The copy's title stands at 273, under the box that ends at 270. Basque goes first here but
  // second in this function's parameters, and a swap would still compile.
  ImprimirEtiquetaCentrada(hoja, 0, 273, 190, tituloEuskera, tituloCastellano);
}

// The presentation date in the Basque order with its day suffix, then in the
// Spanish order, whatever language the user works in.
void ImprimirFechaFirma(Hoja& hoja, const DatosImpreso& d) {
  const int32_t fecha = FechaAAAAMMDD(d.FechaPresentacion);
  QString euskera;
  QString castellano;
  {
    // The braces end this language change before the Spanish one starts.
    IdiomaTemporal idioma(kEuskera);
    euskera = FechaPantalla(fecha);
  }
  {
    IdiomaTemporal idioma(kCastellano);
    castellano = FechaPantalla(fecha);
  }
  // The last two digits are the day: 20240315 % 100 gives 15. Without a date no suffix is added.
  if (fecha > 0) euskera += SufijoDia(static_cast<int16_t>(fecha % 100));
  ImprimirEtiquetaCentrada(hoja, 70, 238, 70, euskera, castellano);
}

}  // namespace

void ImprimirFirma(Hoja& hoja, const DatosImpreso& datos, const QString& tituloCastellano,
                   const QString& tituloEuskera) {
  ImprimirMarcoFirma(hoja);
  ImprimirTextosFirma(hoja, tituloCastellano, tituloEuskera);
  ImprimirFechaFirma(hoja, datos);
}
