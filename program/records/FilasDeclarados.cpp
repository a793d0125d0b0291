#include "program/records/FilasDeclarados.h"

#include <cstring>

#include "library/data/Fallo.h"

namespace {

// Blocks of one large page, 2 MiB: a row's texts (at most 4 x 65,535 bytes)
// always fit in one, and 2,048 of them fill the 32-bit place of a row.
constexpr int kBitsBloque = 21;
constexpr size_t kBloque = size_t{1} << kBitsBloque;
constexpr size_t kMaximoBloques = size_t{1} << (32 - kBitsBloque);
static_assert(kBloque == kPaginaGrande);

// The first bytes of `texto`, at most 65,535, not cutting a character.
std::string_view Recortado(std::string_view texto) {
  constexpr size_t kMaximo = 0xFFFF;
  if (texto.size() <= kMaximo) return texto;
  size_t largo = kMaximo;
  while (largo > 0 && (static_cast<unsigned char>(texto[largo]) & 0xC0) == 0x80) --largo;
  return texto.substr(0, largo);
}

}  // namespace

char* FilasDeclarados::Lugar(size_t bytes, uint32_t& posicion) {
  if (bloques_.empty() || usado_ + bytes > kBloque) {
    if (bloques_.size() == kMaximoBloques) Kendrum::LanzarFallo(Kendrum::FalloDesbordamiento);
    bloques_.emplace_back(static_cast<char*>(ReservarGrande(kBloque)));
    usado_ = 0;
  }
  posicion = static_cast<uint32_t>(((bloques_.size() - 1) << kBitsBloque) | usado_);
  char* lugar = bloques_.back().get() + usado_;
  usado_ += bytes;
  return lugar;
}

void FilasDeclarados::Anadir(int32_t clave, const std::string_view (&textos)[kTextos],
                             double importe) {
  Fila fila{.clave = clave, .texto = 0, .importe = importe, .largos = {}};
  std::string_view partes[kTextos];
  size_t total = 0;
  for (int t = 0; t < kTextos; ++t) {
    partes[t] = Recortado(textos[t]);
    fila.largos[t] = static_cast<uint16_t>(partes[t].size());
    total += partes[t].size();
  }
  char* destino = Lugar(total, fila.texto);
  for (const std::string_view& parte : partes) {
    if (!parte.empty()) std::memcpy(destino, parte.data(), parte.size());
    destino += parte.size();
  }
  filas_.push_back(fila);
}

std::string_view FilasDeclarados::Utf8(size_t fila, Texto texto) const {
  const Fila& f = filas_[fila];
  const char* inicio = bloques_[f.texto >> kBitsBloque].get() + (f.texto & (kBloque - 1));
  for (int t = 0; t < texto; ++t) inicio += f.largos[t];
  return {inicio, f.largos[texto]};
}

QString FilasDeclarados::Cadena(size_t fila, Texto texto) const {
  const std::string_view utf8 = Utf8(fila, texto);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void FilasDeclarados::Reordenar(std::vector<int> orden) {
  // In place, cycle by cycle, so that no second copy of the rows is made:
  // each place taken is marked in `orden` by turning its entry negative.
  for (size_t i = 0; i < orden.size(); ++i) {
    if (orden[i] < 0) continue;
    const Fila primera = filas_[i];
    size_t j = i;
    for (;;) {
      const auto k = static_cast<size_t>(orden[j]);
      orden[j] = -1 - orden[j];
      if (k == i) {
        filas_[j] = primera;
        break;
      }
      filas_[j] = filas_[k];
      j = k;
    }
  }
}
