#pragma once
// The user's form of a stored text read as the engine holds it, in UTF-8:
// the store keeps each apostrophe as an acute accent, and readers of very
// many rows turn them back without making a QString of every text.

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>

namespace Kendrum {

// The text in the user's form: itself, or, only when it holds an accent, a
// copy in `copia` with each accent turned back into an apostrophe.
inline QByteArrayView ConApostrofos(QByteArrayView texto, QByteArray& copia) {
  // The acute accent in UTF-8.
  constexpr std::string_view kAcento = "\xC2\xB4";
  const std::string_view t(texto.data(), static_cast<size_t>(texto.size()));
  size_t desde = t.find(kAcento);
  if (desde == std::string_view::npos) return texto;
  copia.resize(0);
  size_t hasta = 0;
  for (; desde != std::string_view::npos; desde = t.find(kAcento, hasta)) {
    copia.append(t.data() + hasta, static_cast<qsizetype>(desde - hasta));
    copia.append('\'');
    hasta = desde + kAcento.size();
  }
  copia.append(t.data() + hasta, static_cast<qsizetype>(t.size() - hasta));
  return copia;
}

}  // namespace Kendrum
