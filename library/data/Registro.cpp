#include "library/data/Registro.h"

#include <QHash>

namespace Kendrum {

namespace {
QHash<QString, Registro::Fabrica>& Tabla() {
  static QHash<QString, Registro::Fabrica> tabla;
  return tabla;
}
}  // namespace

bool Registro::Registrar(const QString& nombre, Fabrica fabrica) {
  Tabla().insert(nombre.toLower(), std::move(fabrica));
  return true;
}

std::unique_ptr<Objeto> Registro::Crear(const QString& nombre) {
  // Names are not case-sensitive, as with the classic creation by name.
  const auto it = Tabla().constFind(nombre.toLower());
  if (it == Tabla().constEnd()) LanzarFallo(FalloCrearObjeto, nombre);
  return (*it)();
}

bool Registro::Existe(const QString& nombre) { return Tabla().contains(nombre.toLower()); }

}  // namespace Kendrum
