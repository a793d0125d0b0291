#pragma once
// Record files that are odd as users meet them: UTF-8 with its byte-order
// mark and one byte that no UTF-8 text holds, and a file that is no text;
// and where the runs' converted copies are.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include "program/output/ejecucion/LectorRegistros.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Windows1252.h"
#include "tests/support/LineasPrueba.h"

namespace Prueba {

inline QString EscribirBytes(const QString& ruta, const QByteArray& bytes) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly)) return {};
  archivo.write(bytes);
  return ruta;
}

// UTF-8 with its mark: a declarant and 20 declared records named "MUÑOZ
// ÁLVAREZ", in whose record 15 (line 16) the byte of the "L" (character 43)
// is 0xFF.
inline QByteArray Utf8ConByteMalo() {
  QByteArray bytes = kMarcaUtf8;
  QStringList lineas{Declarante().En(138, "000000020")};
  for (int i = 1; i <= 20; ++i)
    lineas << Emitida().En(36, "MUÑOZ ÁLVAREZ").En(178, QStringLiteral("F-%1").arg(i));
  for (int i = 0; i < lineas.size(); ++i) {
    QByteArray linea = lineas[i].toUtf8();
    if (i == 15) linea[linea.indexOf("LVAREZ")] = '\xFF';
    bytes += linea + "\r\n";
  }
  return bytes;
}

// The one fault that file gives, in the error file in the language of
// `baseIdioma`.
inline QByteArray FalloByteMalo(int32_t baseIdioma = 0) {
  return AWindows1252(
             (baseIdioma == 0 ? QStringLiteral("Linea  --- ") : QStringLiteral("Lerroa --- ")) +
             QStringLiteral("16 --- \" valor = \"43\" - Descripción = \"") +
             TablaCadenas::Texto(baseIdioma + 727) + u'"') +
         "\r\n";
}

// A disk image chosen by mistake, small: NUL bytes without a line end.
inline QByteArray BytesNulos() { return QByteArray(1 << 20, '\0'); }

// Every converted copy (tmp.txt) under `carpeta`, its sub-folders too.
inline QStringList Convertidos(const QString& carpeta) {
  QStringList rutas;
  QDirIterator it(carpeta, {QStringLiteral("tmp.txt")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) rutas << it.next();
  return rutas;
}

}  // namespace Prueba
