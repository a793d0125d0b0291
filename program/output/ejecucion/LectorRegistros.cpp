#include "program/output/ejecucion/LectorRegistros.h"

#include <QDir>

#include <cstdint>
#include <cstring>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

// The size of the blocks a record file is read in: some two thousand lines.
constexpr qsizetype kBloque = 1 << 20;
// How much of a file's beginning tells whether it is text: its first block
// for NUL bytes, and four records, even of four-byte characters, for a line
// end.
constexpr qsizetype kPrimerBloque = 1 << 16;
constexpr qsizetype kTramoRegistros = qsizetype{4} * (4 * 500 + 2);
constexpr long kFalloFormatoFichero = 321;  // bad file format
constexpr long kFalloAccesoRuta = 75;       // path/file access error
constexpr int kTextoNoLegible = 723;
constexpr int kTextoNoTexto = 728;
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
  // The mark says it all; without it the whole file must be valid UTF-8.
  if (archivo.peek(kMarcaUtf8.size()) == kMarcaUtf8) return CodificacionRegistros::Utf8;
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

bool FicheroTexto(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) return true;
  const QByteArray bloque = archivo.read(kPrimerBloque);
  QByteArrayView inicio(bloque);
  if (inicio.startsWith(kMarcaUtf8)) inicio = inicio.sliced(kMarcaUtf8.size());
  if (inicio.contains('\0')) return false;
  // A shorter file is one line at most, which its checks judge.
  if (inicio.size() < kTramoRegistros || inicio.first(kTramoRegistros).contains('\n')) return true;
  // The state layout runs its records together in one line, the first one
  // beginning with its type.
  const char tipo = inicio.front();
  return tipo == '0' || tipo == '1' || tipo == '2';
}

QString MensajeFicheroNoTexto(const QString& ruta) {
  return Texto(kTextoNoTexto).arg(QDir::toNativeSeparators(ruta));
}

void ExigirFicheroTexto(const QString& ruta) {
  if (!FicheroTexto(ruta))
    throw Kendrum::Fallo(kFalloFormatoFichero, kOrigenVertalo, MensajeFicheroNoTexto(ruta));
}

LectorRegistros::LectorRegistros(const QString& ruta)
    : archivo_(ruta), codificacion_(CodificacionFichero(ruta)) {
  // Read straight into the blocks, without the device's own buffer.
  if (!archivo_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) AbrirParaLeer(archivo_);
  bloque_.resize(kBloque);
  Rellenar();
  if (codificacion_ == CodificacionRegistros::Utf8 &&
      QByteArrayView(bloque_).first(fin_).startsWith(kMarcaUtf8))
    inicio_ = kMarcaUtf8.size();
}

bool LectorRegistros::Fin() {
  if (inicio_ == fin_ && !agotado_) Rellenar();
  return inicio_ == fin_ && agotado_;
}

QString LectorRegistros::Linea() {
  const QByteArrayView bytes = SiguienteLinea();
  return codificacion_ == CodificacionRegistros::Utf8 ? QString::fromUtf8(bytes)
                                                      : DeWindows1252(bytes);
}

QByteArrayView LectorRegistros::SiguienteLinea() {
  const char* salto = nullptr;
  qsizetype buscado = inicio_;  // the bytes before it hold no line end
  while (true) {
    salto = static_cast<const char*>(
        std::memchr(bloque_.constData() + buscado, '\n', size_t(fin_ - buscado)));
    if (salto || agotado_) break;
    buscado = fin_ - inicio_;
    Rellenar();
  }
  const char* const principio = bloque_.constData() + inicio_;
  const char* final = salto ? salto : bloque_.constData() + fin_;
  inicio_ = salto ? salto - bloque_.constData() + 1 : fin_;
  if (final > principio && final[-1] == '\r') --final;
  return QByteArrayView(principio, final);
}

void LectorRegistros::Rellenar() {
  // The line begun stays, moved to the front; a line longer than the block
  // (the first of a state-layout file) makes it grow.
  const qsizetype quedan = fin_ - inicio_;
  if (inicio_ > 0 && quedan > 0)
    std::memmove(bloque_.data(), bloque_.constData() + inicio_, size_t(quedan));
  inicio_ = 0;
  fin_ = quedan;
  if (bloque_.size() - fin_ < kBloque / 2) bloque_.resize(bloque_.size() * 2);
  while (fin_ < bloque_.size() && !agotado_) {
    const qint64 leidos = archivo_.read(bloque_.data() + fin_, bloque_.size() - fin_);
    if (leidos < 0)
      throw Kendrum::Fallo(
          kFalloAccesoRuta, kOrigenVertalo,
          Texto(kTextoNoLegible)
              .arg(QDir::toNativeSeparators(archivo_.fileName()), archivo_.errorString()));
    fin_ += leidos;
    agotado_ = leidos == 0;
  }
}
