/*
 * Puts a location before a trapped fault's description; the second form builds a new Fallo, so
 * ConBaseDatos must carry over the database and table, which the constructor is not given.
 */
#include "program/shell/fallos/Relanzar.h"

using Kendrum::Fallo;

namespace {
const QString kSalto = QStringLiteral("\r\n");
}

Fallo FalloConLugarYSalto(const Fallo& fallo, const QString& lugar) {
  return fallo.ConPrefijo(lugar + kSalto);
}

Fallo FalloConLugarDelante(const Fallo& fallo, const QString& lugar) {
  return Fallo(fallo.Numero(), fallo.Origen(), lugar + u' ' + fallo.Descripcion() + kSalto,
               fallo.ArchivoAyuda(), fallo.ContextoAyuda())
      .ConBaseDatos(fallo.BaseDatos(), fallo.Tabla());
}
