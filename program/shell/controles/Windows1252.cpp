#include "program/shell/controles/Windows1252.h"

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where the page leaves a byte unused.
constexpr char16_t kBloque80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kBloque80[i] != 0 && kBloque80[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QByteArray AWindows1252(const QString& texto) {
  QByteArray bytes;
  AnadirWindows1252(bytes, texto);
  return bytes;
}

QString DeWindows1252(QByteArrayView bytes) {
  QString texto = QString::fromLatin1(bytes);
  // Most text has no byte of the block that Latin-1 reads otherwise. The
  // look for one goes in runs of 16 bytes without branches, which the
  // compiler turns into vector instructions.
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype n = bytes.size();
  unsigned bloque = 0;
  qsizetype i = 0;
  for (; i + 16 <= n; i += 16)
    for (int j = 0; j < 16; ++j) bloque |= (b[i + j] & 0xE0u) == 0x80u;
  for (; i < n; ++i) bloque |= (b[i] & 0xE0u) == 0x80u;
  if (bloque == 0) return texto;
  for (QChar& c : texto) {
    const char16_t u = c.unicode();
    if (u >= 0x80 && u <= 0x9F && kBloque80[u - 0x80] != 0) c = QChar(kBloque80[u - 0x80]);
  }
  return texto;
}

qsizetype AnadirWindows1252(QByteArray& bytes, const QString& texto) {
  const qsizetype inicio = bytes.size();
  bytes.resize(inicio + texto.size());
  const qsizetype escritos = EscribirWindows1252(bytes.data() + inicio, texto, texto.size());
  bytes.truncate(inicio + escritos);
  return escritos;
}

qsizetype EscribirWindows1252(char* destino, QStringView texto, qsizetype maximo) {
  // Plain characters eight at a time: the submission files pass every field
  // of every record here.
  constexpr qsizetype kTramo = 8;
  char* const inicio = destino;
  char* const fin = destino + maximo;
  const qsizetype n = texto.size();
  const char16_t* unidades = texto.utf16();
  qsizetype i = 0;
  while (i < n && destino < fin) {
    if (i + kTramo <= n && destino + kTramo <= fin) {
      char16_t todas = 0;
      for (qsizetype k = 0; k < kTramo; ++k) todas |= unidades[i + k];
      if (todas < 0x80) {
        for (qsizetype k = 0; k < kTramo; ++k) destino[k] = static_cast<char>(unidades[i + k]);
        destino += kTramo;
        i += kTramo;
        continue;
      }
    }
    const QChar c(unidades[i++]);
    if (c.unicode() < 0x80) {
      *destino++ = static_cast<char>(c.unicode());
      continue;
    }
    // A character outside the basic plane is two UTF-16 units but one "?".
    if (c.isHighSurrogate() && i < n && QChar(unidades[i]).isLowSurrogate()) ++i;
    *destino++ = Byte(c.unicode());
  }
  return destino - inicio;
}
