/*
 * Joins the message strings and the count into one question; only the answer 0 counts as
 * acceptance.
 */
#include "program/output/soporte/PreguntarNumeroFicheros.h"

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmMsgBox_718.h"

bool PreguntarNumeroFicheros(int32_t ficheros) {
  const QString mensaje =
      Texto(332) + QString::number(ficheros) + u'\n' + Texto(333) + u'\n' + Texto(334);
  return MostrarMensaje(mensaje, Texto(335), kMensajePregunta) == 0;
}
