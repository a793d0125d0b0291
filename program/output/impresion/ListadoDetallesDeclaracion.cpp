// The detail listing of the current return, as the returns window asks for
// it by name: printed on the printer of the print command (the default
// printer, or the one or the PDF file chosen in the print dialog), or
// written to the file the user chose (objSelFichero().RutaFichero).
#include <QDateTime>
#include <QPrinter>

#include "library/data/Conversiones.h"
#include "program/output/impresion/ListadoDetalles.h"
#include "program/returns/ListadosPorNombre.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/DocumentoImpreso.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/seleccion/cSelFichero.h"

namespace {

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

void Imprimir(const Kendrum::Valor& peticion) {
  ComandoImprimir(QPrinter::HighResolution, QStringLiteral("Detalles.pdf"), VentanaPropietaria(),
                  [&peticion](QPrinter& elegida) {
                    cListaDeclaraciones& decl = objListaDeclaraciones();
                    decl.ImprimirDetalles(peticion, false);
                    ImprimirListadoDetalles(elegida, CabeceraActual(), peticion,
                                            decl.ResumenRtados);
                  });
}

void Grabar(const Kendrum::Valor& peticion) {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.ImprimirDetalles(peticion, true);
  GrabarDetalles(objSelFichero().RutaFichero, CabeceraActual(), peticion, decl.ResumenRtados);
}

const bool registrados =
    ListadosPorNombre::Registrar(QStringLiteral("ImprimirListadoDetalles"), Imprimir) &&
    ListadosPorNombre::Registrar(QStringLiteral("GrabarDetalles"), Grabar);

}  // namespace
