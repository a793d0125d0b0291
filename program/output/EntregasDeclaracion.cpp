// The output folder's side of the returns window's hand-overs
// (SalidaDeclaracion): the print and save state, the import run's target,
// the telematic run and the detail listing.

#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/output/impresion/ListadoDetallesDeclaracion.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/shell/ventanas/Enganche.h"

namespace {

// Copies what the returns window hands over into the shared print and import objects, or passes
// the request straight on. The prepared values stay in those objects until something overwrites
// them, so each preparation has to come before the run that reads it.
class EntregasDeclaracion final : public SalidaDeclaracion {
 public:
  void PrepararImpresion(const DatosImpresion& datos) override {
    cImprGrabar& estado = objImprGrabar();
    estado.Ejercicio = datos.ejercicio;
    estado.Periodo = datos.periodo;
    estado.Periodicidad = datos.periodicidad;
    estado.NoSeq = datos.conNumero;
    estado.ProcImprimir = 1;
  }

  void PrepararImportacion(const DatosImportacion& datos) override {
    cImportacion& estado = objImportacion();
    // Marks the run as an import into an existing return; the fields below say which one. Fields
    // not assigned here keep their earlier values.
    estado.OpeDeImp = cImportacion::kImportarEnDeclaracion;
    estado.CodDecla = datos.declaracion;
    estado.CodDte = datos.declarante;
    estado.Ejercicio = datos.ejercicio;
    estado.Periodicidad = datos.periodicidad;
    estado.Periodo = datos.periodo;
  }

  bool EnviarDeclaracionTelematica(QWidget* ventana) override {
    return objImprGrabar().EnviarDeclaracionTelematica(ventana);
  }

  void ImprimirListadoDetalles(const Kendrum::Valor& peticion) override {
    ImprimirListadoDeclaracion(peticion);
  }

  void GrabarDetalles(const Kendrum::Valor& peticion) override {
    GrabarDetallesDeclaracion(peticion);
  }
};

// Declared before the registration because objects of one file are initialised in order. The flag
// below exists for its initialiser, which registers this object without an explicit call.
EntregasDeclaracion entregas;
const bool registrada = Enganche<SalidaDeclaracion>::Registrar(entregas);

}  // namespace
