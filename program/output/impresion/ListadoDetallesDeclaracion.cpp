#include "program/output/impresion/ListadoDetallesDeclaracion.h"

#include <QDateTime>
#include <QPrinter>

#include "library/data/Conversiones.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/seleccion/cSelFichero.h"

namespace {

// The PDF file offered for the listing, named in the interface language.
constexpr int kPdfDetalles = 843;

CabeceraListado CabeceraActual() {
  const cDeclarante& declarante = objDeclarante();
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  CabeceraListado cabecera;
  cabecera.NIF = declarante.NIF;
  cabecera.nombre = declarante.nombre;
  cabecera.Ejercicio = decl.Ejercicio;
  cabecera.Periodo = decl.Periodo;
  cabecera.Periodicidad = Kendrum::CInt(Kendrum::Valor(decl.Periodicidad));
  cabecera.SECDECI = decl.SECDECI;
  cabecera.Complementaria = decl.Complementaria;
  cabecera.Sustitutiva = decl.Sustitutiva;
  cabecera.DeclAnterior = decl.DeclAnterior;
  cabecera.Momento = QDateTime::currentDateTime();
  return cabecera;
}

}  // namespace

void ImprimirListadoDeclaracion(const Kendrum::Valor& peticion) {
  ComandoImprimir(QPrinter::HighResolution, Texto(kPdfDetalles), VentanaPropietaria(),
                  [&peticion](QPrinter& elegida) {
                    cListaDeclaraciones& decl = objListaDeclaraciones();
                    decl.ImprimirDetalles(peticion, false);
                    ImprimirListadoDetalles(elegida, CabeceraActual(), peticion,
                                            decl.ResumenRtados);
                  });
}

void GrabarDetallesDeclaracion(const Kendrum::Valor& peticion) {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.ImprimirDetalles(peticion, true);
  GrabarDetalles(objSelFichero().RutaFichero, CabeceraActual(), peticion, decl.ResumenRtados);
}
