// The returns window's hand-overs to the print and save dialog, the import
// window and the telematic submission run. Their models and windows live in
// a higher folder: they are reached by name only.

#include "library/data/Conversiones.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/ventanas/LlamadaPorNombre.h"
#include "program/shell/ventanas/RegistroModelos.h"

using Kendrum::Valor;

namespace {

QObject* ImprGrabar() { return RegistroModelos::Obtener(QStringLiteral("objImprGrabar")); }

}  // namespace

void frmDeclaraciones_718::PonerImprGrabar() {
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  QObject* imprGrabar = ImprGrabar();
  EscribirPropiedad(imprGrabar, "Ejercicio", decl.Ejercicio);
  EscribirPropiedad(imprGrabar, "Periodo", decl.Periodo);
  EscribirPropiedad(imprGrabar, "Periodicidad", Kendrum::CInt(Valor(decl.Periodicidad)));
  EscribirPropiedad(imprGrabar, "NoSeq", decl.NumDecla != 0);
}

void frmDeclaraciones_718::Soporte() {
  PonerImprGrabar();
  objListaDeclaraciones().CodDecla = ClaveSeleccionada();
  EscribirPropiedad(ImprGrabar(), "ProcImprimir", 1);
  Entregar(QStringLiteral("frmImprimirGrabar_718"));
}

void frmDeclaraciones_718::Importar() {
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  QObject* importacion = RegistroModelos::Obtener(QStringLiteral("objImportacion"));
  EscribirPropiedad(importacion, "OpeDeImp", 2);
  EscribirPropiedad(importacion, "CodDecla", decl.CodDecla);
  EscribirPropiedad(importacion, "CodDte", objDeclarante().CODDEC);
  EscribirPropiedad(importacion, "Ejercicio", static_cast<qint16>(decl.Ejercicio));
  EscribirPropiedad(importacion, "Periodicidad", Kendrum::AEntero16(BC(Valor(decl.Periodicidad))));
  EscribirPropiedad(importacion, "Periodo", decl.Periodo);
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
  LlamarPorNombreConResultado<bool>(ImprGrabar(), "EnviarDeclaracionTelematica",
                                    static_cast<QWidget*>(this));
}
