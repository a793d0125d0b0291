/*
 * Exercises a store of rows, each a whole-number key, an amount and four UTF-8 texts, that are
 * appended and then read by position. Rows go in through Anadir, with or without a Reservar
 * before, and come back through Clave, Importe and either Cadena, for a QString, or Utf8, for the
 * bytes. Reordenar then changes which row each position holds, texts included. Each test fills a
 * store of its own, so none depends on another's rows.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program/records/FilasDeclarados.h"
#include "program/records/MemoriaGrande.h"

namespace {

TEST(FilasDeclarados, KeepsEachRowsKeyAmountAndTexts) {
  FilasDeclarados filas;
  filas.Reservar(2);
  filas.Anadir(7, {"12345678Z", "ÁLAVA Y CÍA", "E", ""}, 1234.56);
  filas.Anadir(9, {"", "", "U", "B"}, -5);
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas.Clave(0), 7);
  EXPECT_EQ(filas.Importe(0), 1234.56);
  EXPECT_EQ(filas.Cadena(0, FilasDeclarados::kNif), QStringLiteral("12345678Z"));
  EXPECT_EQ(filas.Cadena(0, FilasDeclarados::kNombre), QString::fromUtf8("ÁLAVA Y CÍA"));
  EXPECT_EQ(filas.Cadena(0, FilasDeclarados::kLibro), QStringLiteral("E"));
  EXPECT_TRUE(filas.Cadena(0, FilasDeclarados::kOperacion).isEmpty());
  EXPECT_EQ(filas.Clave(1), 9);
  EXPECT_EQ(filas.Importe(1), -5);
  EXPECT_EQ(filas.Utf8(1, FilasDeclarados::kOperacion), "B");
  EXPECT_TRUE(filas.Utf8(1, FilasDeclarados::kNif).empty());
}

TEST(FilasDeclarados, RowsOverManyBlocksKeepTheirTexts) {
  // Some 6 MB of texts: the rows fill several blocks, one cut at each end.
  FilasDeclarados filas;
  const int n = 60'000;
  for (int i = 0; i < n; ++i) {
    const std::string nombre = "NOMBRE " + std::to_string(i) + std::string(80, 'X');
    filas.Anadir(i, {std::to_string(i), nombre, "R", "A"}, i);
  }
  ASSERT_EQ(filas.size(), static_cast<size_t>(n));
  // 997 is prime, so the 61 rows sampled do not keep falling on the same spot of a block.
  for (int i = 0; i < n; i += 997) {
    const auto fila = static_cast<size_t>(i);
    EXPECT_EQ(filas.Utf8(fila, FilasDeclarados::kNif), std::to_string(i));
    EXPECT_EQ(filas.Utf8(fila, FilasDeclarados::kNombre),
              "NOMBRE " + std::to_string(i) + std::string(80, 'X'));
    EXPECT_EQ(filas.Utf8(fila, FilasDeclarados::kOperacion), "A");
  }
}

TEST(FilasDeclarados, RoomReservedForManyRowsInLargePagesKeepsThem) {
  // Some 3.6 MB of rows, reserved at once in large pages, and grown past it.
  FilasDeclarados filas;
  const int n = 150'000;
  filas.Reservar(n);
  for (int i = 0; i < n + 1000; ++i)
    filas.Anadir(i, {std::to_string(i), "NOMBRE", "E", "A"}, i / 100.0);
  ASSERT_EQ(filas.size(), static_cast<size_t>(n + 1000));
  // The last row sampled is 149 * 1009 = 150,341, past the 150,000 reserved, so the grown part is
  // read too.
  for (int i = 0; i < n + 1000; i += 1009) {
    const auto fila = static_cast<size_t>(i);
    EXPECT_EQ(filas.Clave(fila), i);
    EXPECT_EQ(filas.Importe(fila), i / 100.0);
    EXPECT_EQ(filas.Utf8(fila, FilasDeclarados::kNif), std::to_string(i));
  }
  // Even a request of one byte must start on a large-page boundary.
  void* bloque = ReservarGrande(1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(bloque) % kPaginaGrande, 0u);
  LiberarGrande(bloque);
}

TEST(FilasDeclarados, ATextPastItsRoomKeepsItsFirstWholeCharacters) {
  FilasDeclarados filas;
  // 32,767 two-byte characters and one more: 65,536 bytes, one too many.
  std::string largo;
  for (int i = 0; i < 32'768; ++i) largo += "Ñ";
  filas.Anadir(1, {"A", largo, "E", "B"}, 0);
  const QString leido = filas.Cadena(0, FilasDeclarados::kNombre);
  // 65,535 bytes would end halfway through a two-byte character, so the cut falls back to 65,534
  // bytes, 32,767 whole ones.
  EXPECT_EQ(leido.size(), 32'767);
  EXPECT_EQ(leido, QString(32'767, QChar(0x00D1)));
  EXPECT_EQ(filas.Cadena(0, FilasDeclarados::kOperacion), QStringLiteral("B"));
}

TEST(FilasDeclarados, ReordersRowsWithTheirTexts) {
  FilasDeclarados filas;
  filas.Anadir(1, {"A", "UNO", "E", ""}, 1);
  filas.Anadir(2, {"B", "DOS", "R", ""}, 2);
  filas.Anadir(3, {"C", "TRES", "U", ""}, 3);
  // Position i takes the row that was at orden[i]: position 0 gets row 2, whose key is 3. Read the
  // other way round, row 1 would come first, with key 2.
  filas.Reordenar({2, 0, 1});
  EXPECT_EQ(filas.Clave(0), 3);
  EXPECT_EQ(filas.Cadena(0, FilasDeclarados::kNombre), QStringLiteral("TRES"));
  EXPECT_EQ(filas.Importe(1), 1);
  EXPECT_EQ(filas.Cadena(2, FilasDeclarados::kLibro), QStringLiteral("R"));
}

TEST(FilasDeclarados, ReordersThroughSeveralCyclesAndFixedRows) {
  FilasDeclarados filas;
  // Key and first text equal the starting position, so after the reorder position i must show
  // orden[i].
  for (int i = 0; i < 7; ++i) filas.Anadir(i, {std::to_string(i), "", "", ""}, i);
  // Cycles (0 3 5), (1 6), fixed 2 and 4.
  const std::vector<int> orden = {3, 6, 2, 5, 4, 0, 1};
  filas.Reordenar(orden);
  for (size_t i = 0; i < orden.size(); ++i) {
    EXPECT_EQ(filas.Clave(i), orden[i]) << i;
    EXPECT_EQ(filas.Utf8(i, FilasDeclarados::kNif), std::to_string(orden[i])) << i;
  }
}

}  // namespace
