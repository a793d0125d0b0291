/*
 * Splits the built-in version at its dots for the update check and joins the parts again for
 * display. It has to run before the splash, which shows VersionPrograma.
 */
#include "program/shell/arranque/VersionPrograma.h"

#include <QCoreApplication>
#include <QStringList>

#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"

void ObtenerVersionPrograma() {
  cActOnline& act = objActOnline();
  act.ActFile = QCoreApplication::applicationFilePath();
  const QStringList partes = QStringLiteral(VERTALO_VERSION).split(u'.');
  // "1.17.1" gives 1, 17 and 1; value() yields an empty text for a part that is absent instead of
  // reading out of range.
  act.ProgVer1 = partes.value(0);
  act.ProgVer2 = partes.value(1);
  act.ProgVer3 = partes.value(2);
  VersionPrograma = act.ProgVer1 + u'.' + act.ProgVer2 + u'.' + act.ProgVer3;
}
