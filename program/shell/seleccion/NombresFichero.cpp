#include "program/shell/seleccion/NombresFichero.h"

namespace {

// Position just after the last folder separator; 0 when there is none.
qsizetype InicioNombre(const QString& ruta) {
  return qMax(ruta.lastIndexOf(u'/'), ruta.lastIndexOf(u'\\')) + 1;
}

}  // namespace

QString NombreFichero(const QString& ruta) {
  const qsizetype inicio = InicioNombre(ruta);
  if (inicio == 0) return QString();
  const QString nombre = ruta.mid(inicio);
  const qsizetype punto = nombre.indexOf(u'.');
  return punto < 0 ? nombre : nombre.left(punto);
}

QString NombreFicheroNumerado(const QString& ruta, int16_t parte) {
  const qsizetype inicio = InicioNombre(ruta);
  const QString nombre = ruta.mid(inicio);
  const qsizetype punto = nombre.indexOf(u'.');
  // The stem is taken from the name itself, so that a bare name without a
  // folder keeps it too.
  const QString raiz = punto < 0 ? nombre : nombre.left(punto);
  const QString extension = punto < 0 ? QString() : nombre.mid(punto);
  return ruta.left(inicio) + raiz + u'_' +
         QStringLiteral("%1").arg(parte - 1, 2, 10, QLatin1Char('0')) + extension;
}
