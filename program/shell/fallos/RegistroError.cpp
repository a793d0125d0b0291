#include "program/shell/fallos/RegistroError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include "program/shell/controles/Windows1252.h"

namespace {

const QString kRaya(58, u'_');
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

QString NombreRegistroError(const QDateTime& momento) {
  return QStringLiteral("Error") + momento.toString(QStringLiteral("yy-MM-dd HH-mm-ss")) +
         QStringLiteral(".log");
}

QByteArray TextoRegistroError(const QString& formulario, const QString& evento,
                              const QString& descripcion, const QDateTime& momento,
                              const QString& ejecutable, const QString& maquina) {
  const QString lineas[] = {
      QStringLiteral("Error generado el ") + momento.toString(QStringLiteral("dd/MM/yy HH:mm:ss")) +
          QStringLiteral(" por el"),
      QStringLiteral("ejecutable ") + ejecutable,
      QStringLiteral("en la máquina ") + maquina,
      kRaya,
      QString(),
      QStringLiteral("  Formulario           ") + formulario,
      QStringLiteral("  Evento                  ") + evento,
      // The description keeps its own line breaks, after an empty line.
      QStringLiteral("  Descripción       ") + kCrLf + kCrLf + descripcion,
      kRaya,
      QString(),
      QString(),
  };
  QString texto;
  for (const QString& linea : lineas) texto += linea + kCrLf;
  return AWindows1252(texto);
}

bool EscribirArchivoNuevo(const QString& ruta, const QByteArray& contenido) {
  // QTemporaryFile creates its file exclusively (O_CREAT | O_EXCL), so the
  // fresh name cannot be a planted link either.
  QTemporaryFile nuevo(QFileInfo(ruta).absoluteFilePath() + QStringLiteral(".XXXXXX"));
  if (!nuevo.open()) return false;
  if (nuevo.write(contenido) != contenido.size() || !nuevo.flush() || ::fsync(nuevo.handle()) != 0)
    return false;
  nuevo.close();
  // QFile::rename refuses an existing target; rename(2) replaces it at once.
  if (std::rename(QFile::encodeName(nuevo.fileName()).constData(),
                  QFile::encodeName(ruta).constData()) != 0)
    return false;
  nuevo.setAutoRemove(false);
  return true;
}
