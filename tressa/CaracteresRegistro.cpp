#include "tressa/CaracteresRegistro.h"

#include <array>
#include <string_view>

namespace Tressa {
namespace {

constexpr std::u16string_view kPuntuacion = u" !\"#$%&'()*+,-./:;<=>?@_\u00BA\u00AA\u00BF\u00A1";

constexpr bool aceptadoEnRegistro(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c == u'\u00D1' || c == u'\u00F1' || c == u'\u00C7' || c == u'\u00E7' ||
         kPuntuacion.find(c) != std::u16string_view::npos;
}

// One lookup per character: the line clean-up runs on every imported line.
constexpr std::array<bool, 256> kAceptados = [] {
  std::array<bool, 256> tabla{};
  for (char16_t c = 0; c < 256; ++c) tabla[c] = aceptadoEnRegistro(c);
  return tabla;
}();

// Latin-1 vowels with any accent (and the Y ones), both cases, to the plain
// capital; zero where the code is no such letter.
constexpr char16_t capitalSinAcento(char16_t c) {
  constexpr std::u16string_view grupos[] = {
      u"A\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5",
      u"E\u00C8\u00C9\u00CA\u00CB\u00E8\u00E9\u00EA\u00EB",
      u"I\u00CC\u00CD\u00CE\u00CF\u00EC\u00ED\u00EE\u00EF",
      u"O\u00D2\u00D3\u00D4\u00D5\u00D6\u00F2\u00F3\u00F4\u00F5\u00F6",
      u"U\u00D9\u00DA\u00DB\u00DC\u00F9\u00FA\u00FB\u00FC",
      u"Y\u00DD\u00FD\u00FF",
  };
  for (std::u16string_view grupo : grupos)
    if (grupo.substr(1).find(c) != std::u16string_view::npos) return grupo.front();
  return 0;
}

constexpr char16_t teclaFiltrada(char16_t c) {
  if ((c >= 1 && c <= 31) || c == 127) return c;
  if (c >= u'a' && c <= u'z') return char16_t(c - u'a' + u'A');
  if (c == u'\u00F1') return u'\u00D1';
  if (c == u'\u00E7') return u'\u00C7';
  if (char16_t capital = capitalSinAcento(c)) return capital;
  return aceptadoEnRegistro(c) ? c : 0;
}

constexpr std::array<char16_t, 256> kTeclas = [] {
  std::array<char16_t, 256> tabla{};
  for (char16_t c = 0; c < 256; ++c) tabla[c] = teclaFiltrada(c);
  return tabla;
}();

// Branch-free, so that the scan of a line runs without a jump per character.
inline bool aceptado(char16_t c) { return kAceptados[c & 0xFF] & (c < 256); }

// The ASCII part of the accepted set (blank to 'Z', '_', 'a' to 'z') by
// ranges, without a table or a branch, so that many characters are tested
// with vector instructions: nearly every character of a line is one of
// these.
constexpr bool asciiAceptado(char16_t c) {
  return (char16_t(c - u' ') <= u'Z' - u' ') | (c == u'_') | (char16_t(c - u'a') <= u'z' - u'a');
}

static_assert([] {
  for (char16_t c = 0; c < 128; ++c)
    if (asciiAceptado(c) != aceptadoEnRegistro(c)) return false;
  return !asciiAceptado(0x80) && !asciiAceptado(0xD1) && !asciiAceptado(0xFFFF);
}());

// Characters are tested in blocks of `kBloque`: where the first block that
// is not all plain accepted ASCII begins.
constexpr qsizetype kBloque = 32;

inline bool bloqueAscii(const char16_t* p) {
  uint16_t otros = 0;
  for (qsizetype k = 0; k < kBloque; ++k) otros |= asciiAceptado(p[k]) ? 0 : 1;
  return otros == 0;
}

// Where the first block of `kBloque` characters from `p` that is not all
// plain accepted ASCII begins (`n` rounded down to whole blocks when none).
// Nearly every line is all plain ASCII: its blocks are tested in one loop
// without a branch, which the compiler turns into vector instructions (the
// wider ones where the processor has them), and only a line that is not is
// then looked at block by block.
__attribute__((target_clones("avx2", "default"))) qsizetype PrimerBloqueNoAscii(const char16_t* p,
                                                                                qsizetype n) {
  const qsizetype enBloques = n / kBloque * kBloque;
  uint16_t otros = 0;
  for (qsizetype i = 0; i < enBloques; ++i) otros |= asciiAceptado(p[i]) ? 0 : 1;
  if (otros == 0) return enBloques;
  qsizetype primero = 0;
  while (bloqueAscii(p + primero)) primero += kBloque;
  return primero;
}

}  // namespace

QString LimpiarCaracteresRegistro(const QString& linea, const QString& reemplazo) {
  const QChar sustituto = reemplazo.isEmpty() ? QChar(u' ') : reemplazo.front();
  const qsizetype n = linea.size();
  const auto* origen = reinterpret_cast<const char16_t*>(linea.constData());

  // Find the first character to replace a block of plain ASCII at a time:
  // most lines hold none, and then the line is returned without a copy.
  qsizetype primero = PrimerBloqueNoAscii(origen, n);
  while (primero < n && aceptado(origen[primero])) ++primero;
  if (primero == n) return linea;

  QString limpia = linea;
  QChar* destino = limpia.data();
  for (qsizetype i = primero; i < n; ++i)
    if (!aceptado(origen[i])) destino[i] = sustituto;
  return limpia;
}

int16_t FiltrarTecla(int16_t codigo) {
  if (codigo <= 0 || codigo >= int16_t(kTeclas.size())) return 0;
  return int16_t(kTeclas[std::size_t(codigo)]);
}

}  // namespace Tressa
