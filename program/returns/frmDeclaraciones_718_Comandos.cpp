// The returns window: its modes' commands and the hand-overs to the windows
// that take its place, all of them by name.
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/ventanas/RegistroVentanas.h"

using Kendrum::Valor;

namespace {

const QString kVentana = QStringLiteral("frmDeclaraciones_718");

}  // namespace

template <class F>
void frmDeclaraciones_718::AlPulsar(const char* boton, F accion) {
  auto* pulsador = Control<QAbstractButton>(boton);
  const QString lugar = kVentana + u'.' + QString::fromLatin1(boton) + QStringLiteral("_Click");
  connect(pulsador, &QAbstractButton::clicked, this, [this, lugar, accion] {
    AtenderEvento(kVentana, lugar, accion,
                  [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
  });
}

void frmDeclaraciones_718::FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo) {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  // A header being saved or copied is what was refused.
  const bool guardaba = EditandoCabecera();
  decl.Modo = cListaDeclaraciones::kConsulta;
  decl.Modificado = false;
  Kendrum::Fallo aviso = fallo;
  if (fallo.Tabla() != Kendrum::kTablaDeclarante) {
    try {
      // The declarant's returns as they are now. Should the declarant be
      // gone with them, that is what the user is told.
      RellenarListaDeclaraciones();
      MostrarDatosDeclaracion();
      RefrescarModo();
      EnfocarLista();
      InformarFilaEliminada(kVentana, evento, fallo, guardaba);
      return;
    } catch (const Kendrum::Fallo& f) {
      if (!EsFilaEliminada(f)) throw;
      aviso = f;
    }
  }
  InformarFilaEliminada(kVentana, evento, aviso, guardaba);
  // No declarant left to show the returns of.
  CerrarVentana();
}

void frmDeclaraciones_718::Conectar() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  AlPulsar("cmdCrear", [this] { cmdCrear_Click(); });
  AlPulsar("cmdCopiar", [this] { cmdCopiar_Click(); });
  AlPulsar("cmdAbrirD", [this] { cmdAbrirD_Click(); });
  AlPulsar("cmdBorrarD", [this] { cmdBorrarD_Click(); });
  AlPulsar("cmdAceptar", [this] { EjecutarAccion(kAceptar); });
  AlPulsar("cmdCancelar", [this] { CancelarEdicion(); });
  AlPulsar("cmdCerrar", [this] { EjecutarAccion(kCerrar); });
  AlPulsar("cmdDeclarante", [this] { EjecutarAccion(kEditarDeclarante); });
  AlPulsar("cmdEditarDeclarados", [this, &decl] {
    decl.Modo = cListaDeclaraciones::kDeclarados;
    EjecutarAccion(kAceptar);
  });
  AlPulsar("cmdImpdeclarados", [this] { EjecutarAccion(kImportar); });
  AlPulsar("cmdCD", [this, &decl] {
    decl.CDDVD = 2;
    EjecutarAccion(kSoporte);
  });
  AlPulsar("cmdDVD", [this, &decl] {
    decl.CDDVD = 1;
    EjecutarAccion(kSoporte);
  });
  AlPulsar("cmdEnvTel", [this] { cmdEnvTel_Click(); });
  AlPulsar("cmdCerrarRtados", [this] { EjecutarAccion(kCerrarPanel); });
  AlPulsar("cmdCerrarDet", [this] { EjecutarAccion(kCerrarPanel); });
  AlPulsar("picPeriodo", [this] { picPeriodo_Click(); });
  AlPulsar("picTipo", [this] { picTipo_Click(); });
  AlPulsar("cmdResultados", [this] { cmdResultados_Click(); });
  AlPulsar("cmdDetalles", [this] { cmdDetalles_Click(); });
  AlPulsar("cmdImpResultados", [this] { ImprimirResultados(); });
  AlPulsar("cmdImprimirDet", [this] { cmdImprimirDet_Click(); });
  AlPulsar("cmdGrabarDet", [this] { cmdGrabarDet_Click(); });
  ConectarRangos();
  QTreeWidget* lista = Lista();
  connect(lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* actual) {
    if (actual)
      AtenderEvento(kVentana, kVentana + QStringLiteral(".lsvDeclaraciones_ItemClick"),
                    [this] { lsvDeclaraciones_ItemClick(); });
  });
  for (const char* caja : {"txtNueEje", "txtPeriodo"}) {
    const QString lugar = kVentana + u'.' + QString::fromLatin1(caja) + QStringLiteral("_Change");
    connect(Control<QLineEdit>(caja), &QLineEdit::textChanged, this,
            [this, lugar] { AtenderEvento(kVentana, lugar, [this] { SugerirSecuencia(); }); });
  }
}

void frmDeclaraciones_718::cmdCrear_Click() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  CargarDeclaracionSeleccionada();
  decl.Modo = cListaDeclaraciones::kNueva;
  PrepararCabecera();
  SugerirSecuencia();
  AbrirCabecera();
}

void frmDeclaraciones_718::cmdCopiar_Click() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  CargarDeclaracionSeleccionada();
  decl.Modo = cListaDeclaraciones::kCopia;
  PrepararCabecera();
  SugerirSecuencia();
  AbrirCabecera();
}

void frmDeclaraciones_718::cmdAbrirD_Click() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  CargarDeclaracionSeleccionada();
  // A return another copy deleted is told now, not once its header, shown
  // as it was, is saved; nothing was being saved yet.
  ExigirDeclaracion(decl.CodDecla);
  decl.Modo = cListaDeclaraciones::kEdicion;
  PrepararCabecera();
  AbrirCabecera();
}

void frmDeclaraciones_718::cmdBorrarD_Click() {
  if (MostrarMensaje(Texto(225), Texto(226), 1) != 0) return;
  cListaDeclaraciones& decl = objListaDeclaraciones();
  decl.CodDecla = ClaveSeleccionada();
  decl.EliminarDeclaracion();
  RellenarListaDeclaraciones();
  MostrarModo();
}

void frmDeclaraciones_718::EjecutarAccion(int32_t accion) {
  CursorEspera espera;
  switch (accion) {
    case kCerrar:
      CerrarVentana();
      break;
    case kEditarDeclarante:
      EditarDeclarante();
      break;
    case kAceptar:
      Aceptar();
      break;
    case kSoporte:
      Soporte();
      break;
    case kImportar:
      Importar();
      break;
    case kCerrarPanel:
      objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
      MostrarModo();
      EnfocarLista();
      break;
    case kImprimirListado:
      ImprimirListado();
      break;
    default:
      break;
  }
}

void frmDeclaraciones_718::Entregar(const QString& nombre) {
  if (!RegistroVentanas::Existe(nombre))
    throw Kendrum::Fallo(Kendrum::FalloCrearObjeto, kOrigenVertalo,
                         QStringLiteral("No se puede crear la ventana '%1'").arg(nombre));
  Cambiar(nombre);
}

void frmDeclaraciones_718::CerrarVentana() {
  if (!DejarCabecera()) return;
  cDeclarante& declarante = objDeclarante();
  const int32_t clave = declarante.CODDEC;
  declarante.Modo = cDeclarante::kNinguno;
  declarante.AbrirBorrar = 0;
  declarante.InicializaDatos();
  declarante.CODDEC = clave;
  if (objListaDeclaraciones().Procedencia == 1) {
    Entregar(QStringLiteral("frmListaDeclarantes_718"));
    return;
  }
  Descargar();
}

void frmDeclaraciones_718::EditarDeclarante() {
  // The returns window comes back afresh: a header being typed cannot
  // outlive it.
  if (!DejarCabecera()) return;
  // The declarant window shows the declarant as this window read it: one
  // another copy deleted is told now, not at the window's next command.
  ExigirDeclarante(objDeclarante().CODDEC);
  objDeclarante().Procedencia = 1;
  Entregar(QStringLiteral("frmDeclarante_718"));
}

void frmDeclaraciones_718::Aceptar() {
  cListaDeclaraciones& decl = objListaDeclaraciones();
  // What every header box shows, however it got there, is what is checked
  // and stored, so that a copy can never repeat an existing return.
  RecogerCabecera();
  switch (decl.Modo) {
    case cListaDeclaraciones::kNueva:
    case cListaDeclaraciones::kEdicion: {
      // A new return is stored as proposed or typed; an edited header only
      // when the user changed it.
      if (decl.Modo == cListaDeclaraciones::kNueva || decl.Modificado) {
        if (!decl.ValidarNuevaDeclaracion(false)) return;
        decl.GuardarDeclaracion();
        RellenarListaDeclaraciones();
      }
      decl.Modo = cListaDeclaraciones::kConsulta;
      RefrescarModo();
      EnfocarLista();
      break;
    }
    case cListaDeclaraciones::kCopia:
      if (!decl.ValidarNuevaDeclaracion(false)) return;
      decl.CodDecla = CodDeclaOrigen;
      decl.DuplicarDeclaracion();
      RellenarListaDeclaraciones();
      decl.Modo = cListaDeclaraciones::kConsulta;
      RefrescarModo();
      EnfocarLista();
      break;
    case cListaDeclaraciones::kDeclarados:
      decl.CodDecla = ClaveSeleccionada();
      Entregar(QStringLiteral("frmDeclarados_718"));
      break;
    default:
      break;
  }
}
