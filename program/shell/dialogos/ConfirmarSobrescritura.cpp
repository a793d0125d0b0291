/*
 * Gathers the paths that already exist into one question and takes an empty question as consent,
 * so the box appears only when something would be replaced.
 */
#include "program/shell/dialogos/ConfirmarSobrescritura.h"

#include <QDir>
#include <QFileInfo>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmMsgBox_718.h"

QString PreguntaSobrescritura(const QStringList& rutas) {
  QStringList existentes;
  for (const QString& ruta : rutas)
    if (QFileInfo::exists(ruta)) existentes << QDir::toNativeSeparators(ruta);
  if (existentes.isEmpty()) return {};
  if (existentes.size() == 1) return Texto(833).arg(existentes.constFirst());
  // Two or more files are listed one per line between an opening and a closing text.
  return Texto(834) + u'\n' + existentes.join(u'\n') + u'\n' + Texto(835);
}

bool ConfirmarSobrescritura(const QStringList& rutas) {
  const QString pregunta = PreguntaSobrescritura(rutas);
  return pregunta.isEmpty() || MostrarMensaje(pregunta, Texto(836), kMensajePregunta) == 0;
}
