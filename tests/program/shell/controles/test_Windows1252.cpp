/*
 * Checks the conversion between Qt's UTF-16 text and Windows-1252 bytes both ways: into a new
 * array, appended to an existing one, written into a caller's buffer, and read back as text. Bytes
 * 0x80 to 0x9F are where the page departs from Latin-1, so the euro sign recurs in the cases. A
 * character the page lacks becomes a single '?', even when it takes two UTF-16 units.
 */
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
  // This character takes two UTF-16 units but adds one '?', so the answer is 1: it counts bytes,
  // not QChars.
  EXPECT_EQ(AnadirWindows1252(destino, QString::fromUtf8("\xF0\x9F\x98\x80")), 1);
  EXPECT_EQ(destino, QByteArray("X\xD1\x80?"));
}

TEST(Windows1252, WritingInPlaceStopsAtTheRoomGiven) {
  struct Caso {
    const char* nombre;
    QString texto;
    qsizetype maximo;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"shorter than the room", QStringLiteral("ABC"), 5, QByteArray("ABC")},
      {"cut in a run of eight", QStringLiteral("ABCDEFGHIJKL"), 10, QByteArray("ABCDEFGHIJ")},
      {"cut after a letter of the page", QStringLiteral("MUÑOZ MARTÍNEZ"), 9,
       QByteArray("MU\xD1OZ MAR")},
      {"outside the basic plane is one byte",
       QString::fromUtf8("\xF0\x9F\x98\x80"
                         "ABC"),
       3, QByteArray("?AB")},
      {"no room", QStringLiteral("ABC"), 0, QByteArray()},
  };
  for (const Caso& c : casos) {
    // The filler shows up any byte written past the answer: with room for 10, the last two must
    // still be '#'.
    QByteArray destino(12, '#');
    const qsizetype escritos = EscribirWindows1252(destino.data(), c.texto, c.maximo);
    EXPECT_EQ(destino.left(escritos), c.bytes) << c.nombre;
    EXPECT_EQ(destino.mid(escritos), QByteArray(12 - escritos, '#')) << c.nombre;
  }
}

TEST(DeWindows1252, ReadsEveryByteAndWritesItBack) {
  QByteArray todos;
  // Zero is left out, so byte b sits at index b - 1.
  for (int b = 1; b < 256; ++b) todos.append(char(b));
  const QString texto = DeWindows1252(todos);
  ASSERT_EQ(texto.size(), 255);
  EXPECT_EQ(texto[0x80 - 1], QChar(0x20AC));  // euro sign
  EXPECT_EQ(texto[0x8A - 1], QChar(0x0160));  // S with caron
  EXPECT_EQ(texto[0x9F - 1], QChar(0x0178));  // Y with diaeresis
  EXPECT_EQ(texto[0xD1 - 1], QChar(0x00D1));  // N with tilde
  EXPECT_EQ(texto[0x81 - 1], QChar(0x0081));  // unused by the page: kept
  QByteArray vuelta = AWindows1252(texto);
  // Put back before comparing, so the round trip is checked for the other 250 bytes only.
  for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) vuelta[b - 1] = char(b);  // the unused five
  EXPECT_EQ(vuelta, todos);
}

TEST(DeWindows1252, FindsTheBlockAnywhereInALongLine) {
  // Both ends and both sides of a 16-byte boundary; 500 is 31 times 16 plus 4, so 499 falls in a
  // short tail.
  for (int posicion : {0, 15, 16, 31, 499}) {
    SCOPED_TRACE(posicion);
    QByteArray linea(500, 'A');
    linea[posicion] = char(0x80);
    const QString texto = DeWindows1252(linea);
    EXPECT_EQ(texto[posicion], QChar(0x20AC));
    EXPECT_EQ(texto.count(QChar(u'A')), 499);
  }
  EXPECT_EQ(DeWindows1252(QByteArray(600, 'z')), QString(600, u'z'));
  EXPECT_EQ(DeWindows1252(QByteArray()), QString());
}

}  // namespace
