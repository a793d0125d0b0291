/*
 * Keeps the program's single table of control factories and passes each call on to it.
 */
#include "program/shell/ventanas/RegistroControles.h"

#include "program/shell/ventanas/TablaFabricas.h"

namespace {
TablaFabricas& Tabla() {
  // Built on first use, so registrations running at load time find it ready whatever order the
  // source files are initialised in.
  static TablaFabricas tabla("el control");
  return tabla;
}
}  // namespace

bool RegistroControles::Registrar(const QString& identificador, Fabrica fabrica) {
  Tabla().Registrar(identificador, std::move(fabrica));
  return true;
}

QWidget* RegistroControles::Crear(const QString& identificador, const QString& nombre,
                                  QWidget* contenedor) {
  return Tabla().Crear(identificador, nombre, contenedor);
}

bool RegistroControles::Existe(const QString& identificador) {
  return Tabla().Existe(identificador);
}

QStringList RegistroControles::Registrados() { return Tabla().Nombres(); }
