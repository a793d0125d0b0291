#pragma once
// Record files for the output tests: written from lines with the line end
// asked for, read back as bytes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace Prueba {

// Writes `lineas` as Windows-1252 bytes (Latin-1 for the texts used here),
// each followed by `fin`; returns the path.
inline QString EscribirArchivo(const QString& ruta, const QStringList& lineas,
                               const QByteArray& fin = "\r\n") {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return {};
  for (const QString& linea : lineas) archivo.write(linea.toLatin1() + fin);
  return ruta;
}

inline QByteArray LeerBytes(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return {};
  return archivo.readAll();
}

}  // namespace Prueba
