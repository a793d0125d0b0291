#pragma once
// A folder a writer cannot write a whole file into, as users meet it: a full
// disk, a read-only disk, or a folder that does not exist. The full disk is a
// small file system of its own when the test may mount one (otherwise a limit
// on the size of any file this process writes, which fails the same writes
// with "file too large"); the read-only disk a read-only mount of the folder
// over itself (otherwise, for a user without that right, a folder without
// write permission). The files put in the folder first are the earlier files
// a failed write must leave byte for byte, and Estado() shows every file of
// the folder, hidden temporary files included.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <csignal>
#include <map>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/FallosEscritura.h"

namespace Prueba {

enum class Averia { Llena, SoloLectura, Inexistente };

inline const char* NombreAveria(Averia averia) {
  switch (averia) {
    case Averia::Llena:
      return "Llena";
    case Averia::SoloLectura:
      return "SoloLectura";
    case Averia::Inexistente:
      return "Inexistente";
  }
  return "";
}

class CarpetaAveriada {
 public:
  static constexpr qint64 kPagina = 4096;

  // Makes `carpeta` (a folder of the test's own temporary folder) a folder
  // of the kind `averia` holding the files `anteriores` (name, contents); a
  // full one has `libre` bytes to spare. A missing folder holds nothing: it
  // is `carpeta`'s subfolder "no-existe", and Ruta() names files in it.
  CarpetaAveriada(const QString& carpeta, Averia averia,
                  const std::map<QString, QByteArray>& anteriores = {}, qint64 libre = 8 * kPagina)
      : averia_(averia), carpeta_(carpeta), libre_(libre) {
    QDir().mkpath(carpeta_);
    nativa_ = QFile::encodeName(carpeta_);
    if (averia_ == Averia::Inexistente) {
      carpeta_ = QDir(carpeta).filePath(QStringLiteral("no-existe"));
      motivo_ = MotivoEscritura::CarpetaInexistente;
      return;
    }
    if (averia_ == Averia::Llena) {
      qint64 ocupado = 0;
      for (const auto& [nombre, contenido] : anteriores)
        ocupado += (contenido.size() + kPagina - 1) / kPagina * kPagina;
      const QByteArray opciones = "size=" + QByteArray::number(ocupado + libre_);
      montado_ = ::mount("tmpfs", Nativa(), "tmpfs", 0, opciones.constData()) == 0;
      motivo_ = montado_ ? MotivoEscritura::SinEspacio : MotivoEscritura::DemasiadoGrande;
    }
    for (const auto& [nombre, contenido] : anteriores) {
      QFile archivo(Ruta(nombre));
      archivo.open(QIODevice::WriteOnly);
      archivo.write(contenido);
    }
    if (averia_ == Averia::SoloLectura) {
      // A user without the right to mount meets a folder without write
      // permission instead, which root never meets.
      if (::geteuid() != 0) {
        QFile::setPermissions(carpeta_, QFile::ReadOwner | QFile::ExeOwner);
        motivo_ = MotivoEscritura::SinPermiso;
        return;
      }
      montado_ = ::mount(Nativa(), Nativa(), nullptr, MS_BIND, nullptr) == 0;
      const bool soloLectura = montado_ && ::mount(nullptr, Nativa(), nullptr,
                                                   MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
      motivo_ = soloLectura ? MotivoEscritura::SoloLectura : MotivoEscritura::Desconocido;
    }
  }
  ~CarpetaAveriada() {
    if (montado_) ::umount2(Nativa(), MNT_DETACH);
    if (averia_ == Averia::SoloLectura && ::geteuid() != 0)
      QFile::setPermissions(carpeta_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  CarpetaAveriada(const CarpetaAveriada&) = delete;
  CarpetaAveriada& operator=(const CarpetaAveriada&) = delete;

  // False when this system can make no such folder (root without the right
  // to mount, for a read-only one): the case cannot be tried here.
  bool Disponible() const { return motivo_ != MotivoEscritura::Desconocido; }

  QString Carpeta() const { return carpeta_; }
  QString Ruta(const QString& nombre) const { return QDir(carpeta_).filePath(nombre); }

  // The reason a writer must give for a file of this folder.
  MotivoEscritura Motivo() const { return motivo_; }

  // Runs `cuerpo` with the fault in force: the file-size limit stands in for
  // the full disk only meanwhile.
  template <class F>
  void Con(F&& cuerpo) {
    if (averia_ != Averia::Llena || montado_) {
      cuerpo();
      return;
    }
    rlimit anterior{};
    ::getrlimit(RLIMIT_FSIZE, &anterior);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the test
    rlimit limite = anterior;
    limite.rlim_cur = static_cast<rlim_t>(libre_);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    cuerpo();
    ::setrlimit(RLIMIT_FSIZE, &anterior);
    std::signal(SIGXFSZ, senal);
  }

  // Every file of the folder (of its parent, for a missing one), hidden ones
  // included, with its contents' hash.
  QStringList Estado() const {
    const QString donde =
        averia_ == Averia::Inexistente ? QFileInfo(carpeta_).absolutePath() : carpeta_;
    QStringList estado;
    for (const QFileInfo& info :
         QDir(donde).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
      QFile f(info.filePath());
      f.open(QIODevice::ReadOnly);
      estado << info.fileName() + u' ' +
                    QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
    }
    if (averia_ == Averia::Inexistente && QFileInfo::exists(carpeta_)) estado << carpeta_;
    return estado;
  }

 private:
  // The folder's name as the system calls take it.
  const char* Nativa() const { return nativa_.constData(); }

  Averia averia_;
  QString carpeta_;
  QByteArray nativa_;
  qint64 libre_;
  bool montado_ = false;
  MotivoEscritura motivo_ = MotivoEscritura::Desconocido;
};

// The message every writer gives for the file `ruta` not written for
// `motivo`, in the language of `base`, built here from the string table as
// the user reads it; `anterior`: a file of that name was there before.
inline QString MensajeEscrituraEsperado(const QString& ruta, MotivoEscritura motivo, int32_t base,
                                        bool anterior) {
  const auto texto = [base](int id) { return TablaCadenas::Texto(base + id); };
  const std::map<MotivoEscritura, int> ids = {
      {MotivoEscritura::SinEspacio, 791},      {MotivoEscritura::SoloLectura, 792},
      {MotivoEscritura::SinPermiso, 793},      {MotivoEscritura::CarpetaInexistente, 794},
      {MotivoEscritura::DemasiadoGrande, 795}, {MotivoEscritura::Desconocido, 796}};
  QString motivoTexto = texto(ids.at(motivo));
  if (motivo == MotivoEscritura::CarpetaInexistente)
    motivoTexto = motivoTexto.arg(QFileInfo(ruta).absolutePath());
  return texto(790).arg(ruta) + u'\n' + motivoTexto + (anterior ? u'\n' + texto(797) : QString());
}

}  // namespace Prueba
