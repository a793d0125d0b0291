/*
 * Finds shared models by name and reaches their properties through Qt's meta-object system.
 * Registrar stores accessor functions, not objects, and Obtener calls the stored one on each
 * request. Reading and writing both pass through Propiedad, which turns a null model or an
 * undeclared property into a fault.
 */
#include "program/shell/ventanas/RegistroModelos.h"

#include <QHash>
#include <QMetaProperty>
#include <QObject>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/ventanas/LlamadaPorNombre.h"

namespace {

QHash<QString, RegistroModelos::Acceso>& Accesos() {
  static QHash<QString, RegistroModelos::Acceso> accesos;
  return accesos;
}

[[noreturn]] void SinPropiedad(const QObject* modelo, const char* propiedad) {
  throw Kendrum::Fallo(LlamadaPorNombre::FalloMiembro, kOrigenVertalo,
                       QStringLiteral("El objeto '%1' no admite la propiedad %2")
                           .arg(modelo ? modelo->objectName() : QStringLiteral("Nothing"),
                                QString::fromLatin1(propiedad)));
}

QMetaProperty Propiedad(const QObject* modelo, const char* propiedad) {
  if (!modelo) SinPropiedad(modelo, propiedad);
  const QMetaObject* meta = modelo->metaObject();
  // Inherited properties are found too, but dynamic ones set at run time are not.
  const int indice = meta->indexOfProperty(propiedad);
  if (indice < 0) SinPropiedad(modelo, propiedad);
  return meta->property(indice);
}

}  // namespace

bool RegistroModelos::Registrar(const QString& nombre, Acceso acceso) {
  // The name is kept as written, so lookups are case-sensitive; registering it again replaces the
  // accessor.
  Accesos().insert(nombre, acceso);
  return true;
}

QObject* RegistroModelos::Obtener(const QString& nombre) {
  const Acceso acceso = Accesos().value(nombre);
  if (!acceso)
    throw Kendrum::Fallo(Kendrum::FalloCrearObjeto, kOrigenVertalo,
                         QStringLiteral("No se puede crear el objeto '%1'").arg(nombre));
  QObject* modelo = acceso();
  // A name the model already has is kept; SinPropiedad shows it in its text.
  if (modelo->objectName().isEmpty()) modelo->setObjectName(nombre);
  return modelo;
}

QVariant LeerPropiedad(const QObject* modelo, const char* propiedad) {
  return Propiedad(modelo, propiedad).read(modelo);
}

void EscribirPropiedad(QObject* modelo, const char* propiedad, const QVariant& valor) {
  // write() also returns false for a read-only property, which ends in the same fault.
  if (!Propiedad(modelo, propiedad).write(modelo, valor)) SinPropiedad(modelo, propiedad);
}
