/*
 * Carries out the declarant commands by preparing the shared declarant and return models and then
 * showing a window by its name. The name is all MostrarVentana is given, so key, modes and origin
 * have to be in the models before it is called. The paths that open one declarant or start a new
 * one also run InicializaDatos, after the modes are set and before the window is shown.
 */
#include "program/returns/ComandosDeclarantes.h"

#include "library/store/LectorDeclarantes.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Enganche.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

// Has to be defined above registrado: the objects of one source file are initialised in the order
// they are defined.
ComandosDeclarantes comandos;
const bool registrado = Enganche<MenuDeclarantes>::Registrar(comandos);

// Opened straight from the main window (the only declarant, a recent one),
// the returns window closes back to it, however it was reached before.
void AbrirDeclaraciones(int32_t clave, int32_t modo) {
  objListaDeclaraciones().Procedencia = cListaDeclaraciones::kDesdePrincipal;
  cDeclarante& declarante = objDeclarante();
  // InicializaDatos takes no arguments, so the key and both modes are set before it is called.
  declarante.CODDEC = clave;
  declarante.Modo = cDeclarante::kAbierto;
  objListaDeclaraciones().Modo = modo;
  declarante.InicializaDatos();
  MostrarVentana(QStringLiteral("frmDeclaraciones_718"));
}

}  // namespace

void ComandosDeclarantes::NuevoDeclarante() {
  cDeclarante& declarante = objDeclarante();
  declarante.Modo = cDeclarante::kNuevo;
  declarante.Procedencia = cDeclarante::kDesdePrincipal;
  declarante.InicializaDatos();
  MostrarVentana(QStringLiteral("frmDeclarante_718"));
}

void ComandosDeclarantes::AbrirDeclarante() {
  cDeclarante& declarante = objDeclarante();
  cListaDeclaraciones& declaraciones = objListaDeclaraciones();
  // Counted, not listed: the list reads them all when there is a choice.
  cGeneral& general = objGeneral();
  general.InicializarContadores();
  // Stays 0 when the count is not 1, and also when the reader gives no row after a count of 1;
  // either way the list opens.
  int32_t unico = 0;
  if (general.ContadorDeclarantes == 1) {
    const auto lector = declarante.LeerDeclarantes();
    Kendrum::FilaDeclarante fila;
    if (lector->Siguiente(fila)) unico = fila.csde;
  }
  if (unico != 0) {
    // With one declarant there is nothing to choose.
    AbrirDeclaraciones(unico, cListaDeclaraciones::kConsulta);
    return;
  }
  // AbrirDeclaraciones sets the origin to the main window; on this path it is the declarant list
  // instead.
  declaraciones.Procedencia = cListaDeclaraciones::kDesdeListaDeclarantes;
  declarante.AbrirBorrar = cDeclarante::kListaAbre;
  MostrarVentana(QStringLiteral("frmListaDeclarantes_718"));
}

// One list window serves both opening and deleting, told apart by AbrirBorrar, so each command
// sets it before showing the window.
void ComandosDeclarantes::EliminarDeclarante() {
  objDeclarante().AbrirBorrar = cDeclarante::kListaElimina;
  MostrarVentana(QStringLiteral("frmListaDeclarantes_718"));
}

void ComandosDeclarantes::AbrirReciente(int32_t clave) {
  AbrirDeclaraciones(clave, cListaDeclaraciones::kEdicion);
}

// ObtenerUltimosDeclarantes leaves its result in vBufferUltimos, so it has to run before the field
// is read.
Kendrum::Valor ComandosDeclarantes::UltimosDeclarantes() {
  cDeclarante& declarante = objDeclarante();
  declarante.ObtenerUltimosDeclarantes();
  return declarante.vBufferUltimos;
}
