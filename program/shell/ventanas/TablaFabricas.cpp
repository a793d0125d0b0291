/*
 * Stores widget factories under lower-cased names and makes named widgets from them; lookups
 * lower-case their name as well.
 */
#include "program/shell/ventanas/TablaFabricas.h"

#include <QWidget>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

void TablaFabricas::Registrar(const QString& nombre, Fabrica fabrica) {
  // A second registration under the same name replaces the first.
  fabricas_.emplace(nombre.toLower(), std::move(fabrica));
}

bool TablaFabricas::Existe(const QString& nombre) const {
  return fabricas_.contains(nombre.toLower());
}

QStringList TablaFabricas::Nombres() const {
  QStringList nombres = fabricas_.keys();
  // QHash keeps no fixed order, so the keys are sorted.
  nombres.sort();
  return nombres;
}

QWidget* TablaFabricas::Crear(const QString& nombre, const QString& nombreObjeto,
                              QWidget* padre) const {
  const auto it = fabricas_.constFind(nombre.toLower());
  if (it == fabricas_.constEnd())
    throw Kendrum::Fallo(
        Kendrum::FalloCrearObjeto, kOrigenVertalo,
        QStringLiteral("No se puede crear %1 '%2'").arg(QString::fromLatin1(clase_), nombre));
  QWidget* widget = (*it)(padre);
  // Set once the factory returns, so it overrides a name given in the constructor.
  widget->setObjectName(nombreObjeto);
  return widget;
}
