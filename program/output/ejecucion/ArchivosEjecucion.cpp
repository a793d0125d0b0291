#include "program/output/ejecucion/ArchivosEjecucion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/Relanzar.h"

namespace {
constexpr long kFalloAccesoRuta = 75;  // path/file access error
constexpr int kTextoNoEncontrado = 722;
constexpr int kTextoNoLegible = 723;

}  // namespace

QString CarpetaArchivosPrograma() {
  QString programa = CarpetaPrograma();
  if (QFileInfo(programa).isWritable()) return programa;
  QString datos = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  // A folder that cannot be made is still the one to name: the first write
  // there fails with its own message.
  static_cast<void>(QDir().mkpath(datos));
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

namespace {

// The system's error number is read first, before anything can change it.
[[noreturn]] void FalloEscrituraDe(const QSaveFile& archivo) {
  const int numero = errno;
  LanzarFalloEscritura(archivo.fileName(), archivo, numero);
}

}  // namespace

void AbrirParaEscribir(QSaveFile& archivo) {
  if (!archivo.open(QIODevice::WriteOnly)) FalloEscrituraDe(archivo);
}

void Escribir(QSaveFile& archivo, const QByteArray& bytes) {
  if (archivo.write(bytes) != bytes.size()) FalloEscrituraDe(archivo);
}

void Confirmar(QSaveFile& archivo) {
  if (!archivo.commit()) FalloEscrituraDe(archivo);
}
