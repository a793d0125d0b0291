#include "library/data/Registro.h"

#include <QHash>

namespace Kendrum {

namespace {

struct Tablas {
  QHash<QString, Registro::Fabrica> porNombre;      // as registered
  QHash<QString, Registro::Fabrica> sinMayusculas;  // by the lower-case name
  int cambios = 0;  // registrations so far: a name's factory may change
};

Tablas& LasTablas() {
  static Tablas tablas;
  return tablas;
}

}  // namespace

bool Registro::Registrar(const QString& nombre, Fabrica fabrica) {
  ++LasTablas().cambios;
  LasTablas().porNombre.insert(nombre, fabrica);
  LasTablas().sinMayusculas.emplace(nombre.toLower(), std::move(fabrica));
  return true;
}

std::unique_ptr<Objeto> Registro::Crear(const QString& nombre) {
  // Names are not case-sensitive, as with the classic creation by name; the
  // program spells them as registered, which finds them without a lower-case
  // copy (it creates an object for every line of an import).
  const Tablas& t = LasTablas();
  // The last name asked for, by the address of its text (held, so that the
  // address names that text alone): an import asks for the same one at every
  // line.
  struct Ultima {
    QString nombre;
    Registro::Fabrica fabrica;
    int cambios = -1;
  };
  thread_local Ultima ultima;
  if (ultima.cambios == t.cambios && nombre.constData() == ultima.nombre.constData() &&
      nombre.size() == ultima.nombre.size())
    return ultima.fabrica();
  auto it = t.porNombre.constFind(nombre);
  if (it == t.porNombre.constEnd()) {
    it = t.sinMayusculas.constFind(nombre.toLower());
    if (it == t.sinMayusculas.constEnd()) LanzarFallo(FalloCrearObjeto, nombre);
  }
  ultima = {nombre, *it, t.cambios};
  return (*it)();
}

bool Registro::Existe(const QString& nombre) {
  return LasTablas().sinMayusculas.contains(nombre.toLower());
}

}  // namespace Kendrum
