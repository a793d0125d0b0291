/*
 * Keeps a table from control identifier to factory, filled through Registrar and read by Crear and
 * Existe. All three lower-case the identifier, so lookups ignore case.
 */
#include "program/shell/RegistroControles.h"

#include <QHash>
#include <QWidget>

#include "library/data/Fallo.h"
#include "program/shell/Relanzar.h"

namespace {
QHash<QString, RegistroControles::Fabrica>& Tabla() {
  // Built on first use, so Registrar also works during static initialisation.
  static QHash<QString, RegistroControles::Fabrica> tabla;
  return tabla;
}
}  // namespace

bool RegistroControles::Registrar(const QString& identificador, Fabrica fabrica) {
  // A second registration under the same identifier replaces the first.
  Tabla().insert(identificador.toLower(), std::move(fabrica));
  return true;
}

QWidget* RegistroControles::Crear(const QString& identificador, const QString& nombre,
                                  QWidget* contenedor) {
  const auto it = Tabla().constFind(identificador.toLower());
  if (it == Tabla().constEnd())
    throw Kendrum::Fallo(Kendrum::FalloCrearObjeto, kOrigenVertalo,
                         QStringLiteral("No se puede crear el control '%1'").arg(identificador));
  // The factory must return a widget, because it is named straight away.
  QWidget* control = (*it)(contenedor);
  control->setObjectName(nombre);
  return control;
}

bool RegistroControles::Existe(const QString& identificador) {
  return Tabla().contains(identificador.toLower());
}
