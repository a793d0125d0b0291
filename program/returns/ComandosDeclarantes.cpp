#include "program/returns/ComandosDeclarantes.h"

#include "library/data/Valor.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/ventanas/Enganche.h"
#include "program/shell/ventanas/VentanaMDI.h"

namespace {

ComandosDeclarantes comandos;
const bool registrado = Enganche<MenuDeclarantes>::Registrar(comandos);

void AbrirDeclaraciones(int32_t clave, int32_t modo) {
  cDeclarante& declarante = objDeclarante();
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
  declarante.ObtenerDeclarantes();
  const Kendrum::Valor& todos = declarante.vBufferDeclarantes;
  if (!todos.EsNulo() && todos.matriz().UBound(2) == 1) {
    // With one declarant there is nothing to choose.
    declaraciones.Procedencia = cListaDeclaraciones::kDesdePrincipal;
    AbrirDeclaraciones(todos.matriz()(0, 1).Entero32(), cListaDeclaraciones::kConsulta);
    return;
  }
  declaraciones.Procedencia = cListaDeclaraciones::kDesdeListaDeclarantes;
  declarante.AbrirBorrar = cDeclarante::kListaAbre;
  MostrarVentana(QStringLiteral("frmListaDeclarantes_718"));
}

void ComandosDeclarantes::EliminarDeclarante() {
  objDeclarante().AbrirBorrar = cDeclarante::kListaElimina;
  MostrarVentana(QStringLiteral("frmListaDeclarantes_718"));
}

void ComandosDeclarantes::AbrirReciente(int32_t clave) {
  AbrirDeclaraciones(clave, cListaDeclaraciones::kEdicion);
}

Kendrum::Valor ComandosDeclarantes::UltimosDeclarantes() {
  cDeclarante& declarante = objDeclarante();
  declarante.ObtenerUltimosDeclarantes();
  return declarante.vBufferUltimos;
}
