// The returns window's hand-overs to the print and save dialog, the import
// window and the telematic submission run. Their models and windows live in
// a higher folder: they are reached by name only.
#include <QLabel>
#include <QTreeWidget>

#include "library/data/Conversiones.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/actualizacion/AbrirURLPresentacion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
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
  cListaDeclaraciones& decl = objListaDeclaraciones();
  QObject* imprGrabar = ImprGrabar();
  EscribirPropiedad(imprGrabar, "DeclaradosParaFichero",
                    QVariant::fromValue(decl.ObtenerDeclaradosPorDeclaracion()));
  if (!LlamarPorNombreConResultado<bool>(imprGrabar, "ValidarNifsErroneos")) return;
  objSelFichero().RutaPorDefecto = RutaPorDefectoEnvioTelematico(decl.Ejercicio, decl.Periodo);
  DeshabilitarPrincipal();
  // Whatever happens from here on, the main window takes input again and
  // the current return describes the selected line.
  struct AlTerminar {
    frmDeclaraciones_718* ventana;
    ~AlTerminar() {
      ventana->CargarDeclaracionSeleccionada();
      HabilitarPrincipal();
    }
  } alTerminar{this};
  EscribirPropiedad(imprGrabar, "ModoPresentacion", 0);
  SeleccionarFicheroEnvio();
  if (objSelFichero().cancelar) return;
  EscribirPropiedad(imprGrabar, "ModoPresentacion", 0);
  ProgresoMaximo = decl.NoDeclarados;
  if (LlamarPorNombreConResultado<bool>(imprGrabar,
                                        "GrabarDeclaracionesParaEnvioFicheroTelematico"))
    AbrirURLPresentacion(this);
}

void frmDeclaraciones_718::SeleccionarFicheroEnvio() {
  PonerImprGrabar();
  frmSelFichero_718 eleccion(this);
  eleccion.labelDescripcionRuta()->setText(TablaCadenas::Texto(BaseIdioma + 294));
  eleccion.exec();
}
