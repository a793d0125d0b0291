/*
 * Raises the one fault that both call templates share, for a null object and a failed invokeMethod
 * alike.
 */
#include "program/shell/ventanas/LlamadaPorNombre.h"

#include "program/shell/fallos/Relanzar.h"

namespace LlamadaPorNombre {

void SinMiembro(const QObject* objeto, const char* miembro) {
  // A null object has no name to ask for.
  const QString quien = objeto ? objeto->objectName() : QStringLiteral("Nothing");
  throw Kendrum::Fallo(FalloMiembro, kOrigenVertalo,
                       QStringLiteral("El objeto '%1' no admite el miembro '%2'")
                           .arg(quien, QString::fromLatin1(miembro)));
}

}  // namespace LlamadaPorNombre
