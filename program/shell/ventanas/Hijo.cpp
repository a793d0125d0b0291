/*
 * Raises the fault for Hijo when its search by name and class finds nothing.
 */
#include "program/shell/ventanas/Hijo.h"

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

void LanzarFalloControl(const QObject* ventana, const QString& nombre, const char* clase) {
  // An unnamed window is shown by its class name, so the text still tells where.
  const QString nombreVentana = ventana->objectName().isEmpty()
                                    ? QString::fromLatin1(ventana->metaObject()->className())
                                    : ventana->objectName();
  throw Kendrum::Fallo(FalloControlNoEncontrado, kOrigenVertalo,
                       QStringLiteral("No se encuentra el control '%1' (%2) en '%3'")
                           .arg(nombre, QString::fromLatin1(clase), nombreVentana));
}
