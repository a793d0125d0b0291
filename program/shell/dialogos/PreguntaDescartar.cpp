/*
 * Shows the caller's question under one fixed title and takes only the answer 0 as consent.
 */
#include "program/shell/dialogos/PreguntaDescartar.h"

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmMsgBox_718.h"

namespace {

constexpr int kTituloDescartar = 840;

}  // namespace

bool PreguntarDescartar(int texto) {
  return MostrarMensaje(Texto(texto), Texto(kTituloDescartar), kMensajePregunta) == 0;
}
