#include "program/output/ejecucion/LectorRegistros.h"

#include <QDir>

#include <cstdint>
#include <cstring>

#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Windows1252.h"

namespace {

constexpr qint64 kBloque = 1 << 20;
constexpr int kTextoFicheroVacio = 807;

}  // namespace

void ValidadorUtf8::Anadir(QByteArrayView bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n && valido_; ++i) {
    // Plain ASCII, most of a record file, eight bytes at a time.
    if (pendientes_ == 0) {
      for (std::uint64_t ocho = 0; i + 8 <= n; i += 8) {
        std::memcpy(&ocho, b + i, sizeof ocho);
        if (ocho & 0x8080808080808080ull) break;
      }
      if (i >= n) break;
    }
    const unsigned char c = b[i];
    if (pendientes_ > 0) {
      if (c < bajo_ || c > alto_) {
        valido_ = false;
        break;
      }
      bajo_ = 0x80;
      alto_ = 0xBF;
      --pendientes_;
      continue;
    }
    if (c < 0x80) continue;
    multibyte_ = true;
    if (c >= 0xC2 && c <= 0xDF) {
      pendientes_ = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      pendientes_ = 2;
      if (c == 0xE0) bajo_ = 0xA0;  // no overlong form
      if (c == 0xED) alto_ = 0x9F;  // no surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
      pendientes_ = 3;
      if (c == 0xF0) bajo_ = 0x90;  // no overlong form
      if (c == 0xF4) alto_ = 0x8F;  // nothing beyond U+10FFFF
    } else {
      valido_ = false;  // a continuation byte alone, or a lead byte never used
    }
  }
}

CodificacionRegistros CodificacionFichero(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return CodificacionRegistros::Windows1252;
  ValidadorUtf8 validador;
  // Windows-1252 text with an accent stops the look at its first one.
  while (!archivo.atEnd() && validador.Valido()) validador.Anadir(archivo.read(kBloque));
  return validador.Valido() && validador.ConMultibyte() ? CodificacionRegistros::Utf8
                                                        : CodificacionRegistros::Windows1252;
}

bool FicheroVacio(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return false;
  if (archivo.peek(kMarcaUtf8.size()) == kMarcaUtf8) archivo.read(kMarcaUtf8.size());
  while (!archivo.atEnd()) {
    const QByteArray bloque = archivo.read(kBloque);
    for (const char c : bloque)
      if (c != ' ' && c != '\r' && c != '\n' && c != '\t') return false;
  }
  return true;
}

QString MensajeFicheroVacio(const QString& ruta) {
  return Texto(kTextoFicheroVacio).arg(QDir::toNativeSeparators(ruta));
}

LectorRegistros::LectorRegistros(const QString& ruta)
    : archivo_(ruta), codificacion_(CodificacionFichero(ruta)) {
  AbrirParaLeer(archivo_);
  if (codificacion_ == CodificacionRegistros::Utf8 && archivo_.peek(3) == kMarcaUtf8)
    archivo_.read(3);
}

QString LectorRegistros::Linea() {
  const QByteArray bytes = BytesLinea();
  return codificacion_ == CodificacionRegistros::Utf8 ? QString::fromUtf8(bytes)
                                                      : DeWindows1252(bytes);
}

QByteArray LectorRegistros::BytesLinea() { return LeerBytesLinea(archivo_); }
