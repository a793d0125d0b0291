#include <gtest/gtest.h>

#include "program/shell/controles/Windows1252.h"

namespace {

TEST(Windows1252, EachCharacterItsByte) {
  struct Caso {
    const char* nombre;
    QString texto;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"plain", QStringLiteral("ABC 123"), QByteArray("ABC 123")},
      {"Latin-1 letters", QStringLiteral("MUÑOZ Ç"), QByteArray("MU\xD1OZ \xC7")},
      {"the page's own block", QStringLiteral("€ ‰ Ÿ"), QByteArray("\x80 \x89 \x9F")},
      {"outside the page", QStringLiteral("Ā"), QByteArray("?")},
      {"outside the basic plane", QString::fromUtf8("a\xF0\x9F\x98\x80z"), QByteArray("a?z")},
      {"empty", QString(), QByteArray()},
  };
  for (const Caso& c : casos) EXPECT_EQ(AWindows1252(c.texto), c.bytes) << c.nombre;
}

TEST(Windows1252, AppendingAnswersTheBytesAppended) {
  QByteArray destino("X");
  EXPECT_EQ(AnadirWindows1252(destino, QStringLiteral("Ñ€")), 2);
  EXPECT_EQ(AnadirWindows1252(destino, QString::fromUtf8("\xF0\x9F\x98\x80")), 1);
  EXPECT_EQ(destino, QByteArray("X\xD1\x80?"));
}

}  // namespace
