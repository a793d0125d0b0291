/*
 * Works out why a file could not be written and builds the message and the fault that carry the
 * reason to the user. The reason comes from the folder's existence, then the system error number,
 * then Qt's error, and last from the state of the disk and folder. The message joins the file's
 * name, the reason and, where it applies, a line on the earlier file; the fault wraps that text
 * under one number, by which handlers recognise it.
 */
#include "program/shell/fallos/FallosEscritura.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr int kNoGrabado = 790;
constexpr int kAnteriorIntacto = 797;
constexpr int kTitulo = 798;

// The text of each reason, with what to do; the missing folder's names it.
int IdMotivo(MotivoEscritura motivo) {
  switch (motivo) {
    case MotivoEscritura::SinEspacio:
      return 791;
    case MotivoEscritura::SoloLectura:
      return 792;
    case MotivoEscritura::SinPermiso:
      return 793;
    case MotivoEscritura::CarpetaInexistente:
      return 794;
    case MotivoEscritura::DemasiadoGrande:
      return 795;
    case MotivoEscritura::Desconocido:
      break;
  }
  return 796;
}

QString Carpeta(const QString& ruta) { return QFileInfo(ruta).absolutePath(); }

// The reason the folder itself shows, when the error number told none.
MotivoEscritura MotivoDeLaCarpeta(const QString& carpeta) {
  // The system calls below take the path as bytes in the file system's encoding, hence the
  // conversion.
  const QByteArray nombre = QFile::encodeName(carpeta);
  struct statvfs disco {};
  if (::statvfs(nombre.constData(), &disco) == 0) {
    // Read-only is asked before permission because access() with W_OK also fails on a read-only
    // disk, which would then be reported as a lack of permission.
    if (disco.f_flag & ST_RDONLY) return MotivoEscritura::SoloLectura;
    // f_bavail counts the blocks open to ordinary users, so a disk with only reserved blocks left
    // counts as full.
    if (disco.f_bavail == 0) return MotivoEscritura::SinEspacio;
  }
  if (::access(nombre.constData(), W_OK) != 0) return MotivoEscritura::SinPermiso;
  return MotivoEscritura::Desconocido;
}

}  // namespace

MotivoEscritura MotivoFalloEscritura(const QString& ruta, QFileDevice::FileError error,
                                     int numero) {
  const QString carpeta = Carpeta(ruta);
  // Tested ahead of the error number, so a missing folder wins over whatever the failed call
  // reported; a path whose parent is not a folder ends here too.
  if (!QFileInfo(carpeta).isDir()) return MotivoEscritura::CarpetaInexistente;
  switch (numero) {
    case ENOSPC:
    case EDQUOT:
      return MotivoEscritura::SinEspacio;
    case EROFS:
      return MotivoEscritura::SoloLectura;
    case EACCES:
    case EPERM:
      return MotivoEscritura::SinPermiso;
    case EFBIG:
      return MotivoEscritura::DemasiadoGrande;
    default:
      break;
  }
  // Qt calls a full disk a lack of resources.
  if (error == QFileDevice::ResourceError) return MotivoEscritura::SinEspacio;
  return MotivoDeLaCarpeta(carpeta);
}

QString MensajeFalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero,
                              int32_t baseIdioma) {
  const MotivoEscritura motivo = MotivoFalloEscritura(ruta, error, numero);
  const auto texto = [baseIdioma](int id) { return TablaCadenas::Texto(baseIdioma + id); };
  // Each arg() fills its own text before the pieces are joined, so a "%1" inside a file name is
  // not taken for a marker by a later one.
  QString mensaje = texto(kNoGrabado).arg(QDir::toNativeSeparators(ruta)) + u'\n';
  const QString causa = texto(IdMotivo(motivo));
  mensaje += motivo == MotivoEscritura::CarpetaInexistente
                 ? causa.arg(QDir::toNativeSeparators(Carpeta(ruta)))
                 : causa;
  // This looks at the disk as it is now: the line is added when a regular file, or a link to one,
  // stands at the path.
  if (QFileInfo(ruta).isFile()) mensaje += u'\n' + texto(kAnteriorIntacto);
  return mensaje;
}

QString MensajeFalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero) {
  return MensajeFalloEscritura(ruta, error, numero, BaseIdioma);
}

Kendrum::Fallo FalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero) {
  return Kendrum::Fallo(kFalloGrabarFichero, kOrigenVertalo,
                        MensajeFalloEscritura(ruta, error, numero));
}

void LanzarFalloEscritura(const QString& ruta, const QFileDevice& archivo, int numero) {
  throw FalloEscritura(ruta, archivo.error(), numero);
}

bool EsFalloEscritura(const Kendrum::Fallo& fallo) { return fallo.Numero() == kFalloGrabarFichero; }

QString TituloFalloEscritura() { return Texto(kTitulo); }
