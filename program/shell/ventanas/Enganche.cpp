/*
 * Raises the fault that Enganche::Actual gives when no implementation is registered for an
 * interface.
 */
#include "program/shell/ventanas/Enganche.h"

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

void SinEnganche(const char* nombre) {
  throw Kendrum::Fallo(
      Kendrum::FalloCrearObjeto, kOrigenVertalo,
      QStringLiteral("No se puede crear el objeto '%1'").arg(QString::fromLatin1(nombre)));
}
