/*
 * Keeps a table from listing name to function, which Registrar fills and Ejecutar searches.
 */
#include "program/returns/ListadosPorNombre.h"

#include <QHash>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace ListadosPorNombre {

namespace {

// Built on first use, so Registrar works from another file's initialiser whatever order the files
// are initialised in.
QHash<QString, Listado>& Tabla() {
  static QHash<QString, Listado> tabla;
  return tabla;
}

}  // namespace

bool Registrar(const QString& nombre, Listado listado) {
  // A name registered again replaces the earlier listing.
  Tabla().insert(nombre, std::move(listado));
  return true;
}

void Ejecutar(const QString& nombre, const Kendrum::Valor& peticion) {
  const auto it = Tabla().constFind(nombre);
  if (it == Tabla().constEnd())
    throw Kendrum::Fallo(Kendrum::FalloCrearObjeto, kOrigenVertalo,
                         QStringLiteral("No se puede crear el listado '%1'").arg(nombre));
  (*it)(peticion);
}

}  // namespace ListadosPorNombre
