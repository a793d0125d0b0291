#include "program/shell/controles/Teclado.h"

#include <QLineEdit>

#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Propiedades.h"
#include "tressa/cMiscelaneos.h"

int16_t ValidarCaracter(int16_t& KeyAscii) {
  UsoTressa<Tressa::cMiscelaneos> miscelaneos;
  return miscelaneos->CaracterAceptable(KeyAscii);
}

void SoloNumeros(int16_t& KeyAscii) {
  const bool digito = KeyAscii >= 48 && KeyAscii <= 57;
  if (!digito && KeyAscii != 8) KeyAscii = 0;
}

void SeleccionarTexto(QWidget* caja) {
  auto* linea = qobject_cast<QLineEdit*>(caja);
  if (!linea) LanzarFalloPropiedad(caja, "SelStart");
  linea->selectAll();
}
