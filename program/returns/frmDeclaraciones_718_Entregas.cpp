// The returns window's hand-overs to the print and save dialog, the import
// window and the telematic submission run. Their windows live in a higher
// folder and open by name; what they start from is handed over through the
// output folder's SalidaDeclaracion.

#include "library/data/Conversiones.h"
#include "program/returns/Modelos.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/ventanas/Enganche.h"

using Kendrum::Valor;

namespace {

SalidaDeclaracion& Salida() { return Enganche<SalidaDeclaracion>::Actual(); }

}  // namespace

void frmDeclaraciones_718::Soporte() {
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  Salida().PrepararImpresion({.ejercicio = decl.Ejercicio,
                              .periodo = decl.Periodo,
                              .periodicidad = Kendrum::CInt(Valor(decl.Periodicidad)),
                              .conNumero = decl.NumDecla != 0});
  objListaDeclaraciones().CodDecla = ClaveSeleccionada();
  Entregar(QStringLiteral("frmImprimirGrabar_718"));
}

void frmDeclaraciones_718::Importar() {
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  Salida().PrepararImportacion({.declaracion = decl.CodDecla,
                                .declarante = objDeclarante().CODDEC,
                                .ejercicio = static_cast<int16_t>(decl.Ejercicio),
                                .periodicidad = Kendrum::AEntero16(BC(Valor(decl.Periodicidad))),
                                .periodo = decl.Periodo});
  Entregar(QStringLiteral("frmImpDeclarados_718"));
}

void frmDeclaraciones_718::cmdEnvTel_Click() {
  // The run reads the current declarant and return, checks the tax numbers,
  // offers the file, writes it and opens the submission page; whatever
  // happens, the current return describes the selected line again.
  struct AlTerminar {
    frmDeclaraciones_718* ventana;
    ~AlTerminar() { ventana->CargarDeclaracionSeleccionada(); }
  } alTerminar{this};
  Salida().EnviarDeclaracionTelematica(this);
}
