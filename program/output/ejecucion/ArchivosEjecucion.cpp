#include "program/output/ejecucion/ArchivosEjecucion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/Relanzar.h"

namespace {
constexpr long kFalloAccesoRuta = 75;  // path/file access error
constexpr int kTextoNoEncontrado = 722;
constexpr int kTextoNoLegible = 723;

}  // namespace

QString CarpetaArchivosPrograma() {
  const QString programa = CarpetaPrograma();
  if (QFileInfo(programa).isWritable()) return programa;
  const QString datos = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  QDir().mkpath(datos);
  return datos;
}

void AbrirParaLeer(QFile& archivo) {
  if (archivo.open(QIODevice::ReadOnly)) return;
  const QString ruta = QDir::toNativeSeparators(archivo.fileName());
  if (!archivo.exists())
    throw Kendrum::Fallo(Kendrum::FalloArchivoNoEncontrado, kOrigenVertalo,
                         Texto(kTextoNoEncontrado).arg(ruta));
  throw Kendrum::Fallo(kFalloAccesoRuta, kOrigenVertalo,
                       Texto(kTextoNoLegible).arg(ruta, archivo.errorString()));
}

void AbrirParaEscribir(QSaveFile& archivo) {
  if (archivo.open(QIODevice::WriteOnly)) return;
  throw Kendrum::Fallo(
      kFalloAccesoRuta, kOrigenVertalo,
      QStringLiteral("No se puede escribir en la carpeta '%1'.")
          .arg(QDir::toNativeSeparators(QFileInfo(archivo.fileName()).absolutePath())));
}

void Confirmar(QSaveFile& archivo) {
  if (archivo.commit()) return;
  throw Kendrum::Fallo(
      kFalloAccesoRuta, kOrigenVertalo,
      QStringLiteral("No se puede escribir el archivo '%1': %2")
          .arg(QDir::toNativeSeparators(archivo.fileName()), archivo.errorString()));
}

QByteArray LeerBytesLinea(QFile& entrada) {
  QByteArray bytes = entrada.readLine();
  if (bytes.endsWith('\n')) bytes.chop(1);
  if (bytes.endsWith('\r')) bytes.chop(1);
  return bytes;
}

QString LeerLinea(QFile& entrada) { return DeWindows1252(LeerBytesLinea(entrada)); }
