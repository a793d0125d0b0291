#include "program/shell/ventanas/RegistroVentanas.h"

#include <QHash>

#include "program/shell/ventanas/TablaFabricas.h"

namespace {
TablaFabricas& Tabla() {
  static TablaFabricas tabla("la ventana");
  return tabla;
}
// The names as registered, so that a window keeps its own spelling as its
// object name whatever the caller typed.
QHash<QString, QString>& Nombres() {
  static QHash<QString, QString> nombres;
  return nombres;
}
}  // namespace

bool RegistroVentanas::Registrar(const QString& nombre, Fabrica fabrica) {
  Tabla().Registrar(nombre, std::move(fabrica));
  Nombres().insert(nombre.toLower(), nombre);
  return true;
}

QWidget* RegistroVentanas::Crear(const QString& nombre, QWidget* padre) {
  return Tabla().Crear(nombre, Nombres().value(nombre.toLower(), nombre), padre);
}

bool RegistroVentanas::Existe(const QString& nombre) { return Tabla().Existe(nombre); }

QStringList RegistroVentanas::Registradas() {
  QStringList nombres;
  for (const QString& nombre : Tabla().Nombres()) nombres << Nombres().value(nombre, nombre);
  return nombres;
}
