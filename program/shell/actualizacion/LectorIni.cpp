/*
 * Reads one INI value by going through the whole file line by line, with two flags that tell
 * whether the wanted section is open and whether it has been met. Nothing is cached between calls,
 * so each call sees the file as it is then.
 */
#include "program/shell/actualizacion/LectorIni.h"

#include <QFile>

#include "program/shell/controles/Windows1252.h"

namespace {

// The caller's buffer holds 1024 characters, the last one the terminator.
constexpr qsizetype kLargoMaximo = 1023;

QString SinComillas(const QString& valor) {
  // The length test leaves a lone quote as it is, since it would otherwise match itself.
  if (valor.size() >= 2 && (valor.front() == u'"' || valor.front() == u'\'') &&
      valor.back() == valor.front())
    return valor.mid(1, valor.size() - 2);
  return valor;
}

}  // namespace

QString LeerIni(const QString& seccion, const QString& clave, const QString& archivo) {
  QString porDefecto = QStringLiteral(" ");
  QFile fichero(archivo);
  if (!fichero.open(QIODevice::ReadOnly)) return porDefecto;
  const QString texto = DeWindows1252(fichero.readAll());
  bool enSeccion = false;
  bool seccionVista = false;
  for (QString linea : texto.split(u'\n')) {
    // Also removes the CR left by splitting at LF.
    linea = linea.trimmed();
    if (linea.isEmpty() || linea.startsWith(u';')) continue;
    if (linea.startsWith(u'[')) {
      // Only the first section of the name is read.
      if (seccionVista) return porDefecto;
      const qsizetype cierre = linea.indexOf(u']');
      // Without a closing bracket the rest of the line is the name. For "[abc]" the bracket is at
      // 4, so 3 characters are taken.
      const QString nombre = linea.mid(1, cierre < 0 ? -1 : cierre - 1).trimmed();
      enSeccion = nombre.compare(seccion, Qt::CaseInsensitive) == 0;
      seccionVista = enSeccion;
      continue;
    }
    if (!enSeccion) continue;
    const qsizetype igual = linea.indexOf(u'=');
    if (igual < 0) continue;
    if (linea.left(igual).trimmed().compare(clave, Qt::CaseInsensitive) != 0) continue;
    // A key with nothing after "=" gives an empty string, not the blank of a missing key.
    return SinComillas(linea.mid(igual + 1).trimmed()).left(kLargoMaximo);
  }
  return porDefecto;
}
