/*
 * Checks the table model behind the list: loading rows, what its cells answer, sorting, and
 * finding a record's row from its key. Cargar replaces the rows held, and Ordenar puts them in
 * ascending order of one column, starting from the order the last sort left. The tests read the
 * resulting order back as record keys, through kRolClave.
 */
#include <QAbstractItemModelTester>
#include <QLocale>

#include <gtest/gtest.h>

#include "program/records/TablaDeclarados.h"
#include "tests/support/program/Regional.h"

namespace {

// Chosen so that the orders differ: 1, 2, 3 as loaded, 2, 3, 1 by NIF and 3, 1, 2 by name. Records
// 1 and 3 share book E, to give a tie.
std::vector<FilaDeclarado> Filas() {
  return {
      {.clave = 1,
       .nif = "C3",
       .nombre = "bilbo",
       .libro = "E",
       .operacion = "A",
       .importe = 1234.56},
      {.clave = 2, .nif = "A1", .nombre = "Zubia", .libro = "R", .operacion = "", .importe = -5},
      {.clave = 3, .nif = "B2", .nombre = "Álava", .libro = "E", .operacion = "B", .importe = 0},
  };
}

std::vector<int32_t> Claves(const TablaDeclarados& tabla) {
  std::vector<int32_t> claves;
  for (int i = 0; i < tabla.rowCount(); ++i)
    claves.push_back(tabla.index(i, 0).data(TablaDeclarados::kRolClave).toInt());
  return claves;
}

TEST(TablaDeclarados, PassesQtsModelChecksThroughLoadsAndSorts) {
  TablaDeclarados tabla;
  // Attached before the first load, so that it follows the signals of the loads, the sort and the
  // emptying; in Fatal mode a broken rule ends the run.
  QAbstractItemModelTester probador(&tabla, QAbstractItemModelTester::FailureReportingMode::Fatal);
  tabla.Cargar(Filas());
  tabla.Ordenar(TablaDeclarados::kNombre);
  tabla.Vaciar();
  tabla.Cargar(Filas());
  EXPECT_EQ(tabla.rowCount(), 3);
  EXPECT_EQ(tabla.columnCount(), 7);
}

TEST(TablaDeclarados, CellsShowTheRowAndTheAmountInTheUsersFormat) {
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  TablaDeclarados tabla;
  tabla.Cargar(Filas());
  const auto texto = [&tabla](int fila, int columna) {
    return tabla.index(fila, columna).data().toString();
  };
  EXPECT_EQ(texto(0, TablaDeclarados::kClave), QStringLiteral("1"));
  EXPECT_EQ(texto(0, TablaDeclarados::kIcono), QStringLiteral("1"));
  EXPECT_EQ(texto(0, TablaDeclarados::kNif), QStringLiteral("C3"));
  EXPECT_EQ(texto(0, TablaDeclarados::kNombre), QStringLiteral("bilbo"));
  EXPECT_EQ(texto(0, TablaDeclarados::kLibro), QStringLiteral("E"));
  EXPECT_EQ(texto(0, TablaDeclarados::kOperacion), QStringLiteral("A"));
  EXPECT_EQ(texto(0, TablaDeclarados::kImporte), QStringLiteral("1.234,56"));
  EXPECT_EQ(texto(1, TablaDeclarados::kImporte), QStringLiteral("-5,00"));
  EXPECT_EQ(texto(2, TablaDeclarados::kImporte), QStringLiteral("0,00"));
  EXPECT_FALSE(tabla.index(0, TablaDeclarados::kIcono).data(Qt::DecorationRole).isNull());
  EXPECT_TRUE(tabla.index(0, TablaDeclarados::kImporte)
                  .data(Qt::TextAlignmentRole)
                  .value<Qt::Alignment>()
                  .testFlag(Qt::AlignRight));
  EXPECT_EQ(tabla.index(2, TablaDeclarados::kNombre).data(TablaDeclarados::kRolClave), 3);
}

TEST(TablaDeclarados, SortsAscendingByTextKeepingTiesInTheirOrder) {
  TablaDeclarados tabla;
  tabla.Cargar(Filas());
  tabla.Ordenar(TablaDeclarados::kNif);
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{2, 3, 1}));
  // Capitals or not, and an accent, do not put a name after Z.
  tabla.Ordenar(TablaDeclarados::kNombre);
  // By bare character codes it would be 2, 1, 3: Z comes before b, and Á after both.
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{3, 1, 2}));
  // Sorting again by the same column must not turn the order round.
  tabla.Ordenar(TablaDeclarados::kNombre);
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{3, 1, 2}));
  tabla.Ordenar(TablaDeclarados::kNif);
  // The NIF sort left 2, 3, 1, so the tie in book E comes out as 3, 1; from the order loaded it
  // would be 1, 3.
  tabla.Ordenar(TablaDeclarados::kLibro);
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{3, 1, 2})) << "equal books keep their order";
  EXPECT_EQ(tabla.FilaDeClave(1), 1);
  EXPECT_EQ(tabla.FilaDeClave(9), -1);
}

TEST(TablaDeclarados, PersistentIndexesFollowTheirRecordsWhenSorted) {
  TablaDeclarados tabla;
  tabla.Cargar(Filas());
  // Taken before the sort, which moves record 1, with the last NIF, from row 0 to row 2.
  const QPersistentModelIndex primero(tabla.index(0, TablaDeclarados::kNif));
  tabla.Ordenar(TablaDeclarados::kNif);
  EXPECT_EQ(primero.row(), 2);
  EXPECT_EQ(primero.data(TablaDeclarados::kRolClave), 1);
}

}  // namespace

namespace {

// Names beyond the ASCII range sort as their texts do: accents and capitals
// aside, and by their UTF-16 units, also with a character beyond the basic
// plane (whose first unit, a surrogate, comes before U+FFE1).
TEST(TablaDeclarados, NamesSortByTheirUnitsAccentsAndCapitalsAside) {
  // The first literal is split because a hex escape takes in the hex digits after it, and the A
  // would be read as part of \x9C.
  const char* nombres[] = {
      "\xF0\x9D\x92\x9C"
      "A",
      "ÿ",
      "￡",
      "Ñandú",
      "ñu",
      "ZORRO",
      "éter",
      "ÁGUILA"};
  std::vector<FilaDeclarado> filas;
  for (int i = 0; i < 8; ++i)
    filas.push_back({.clave = i + 1, .nombre = QString::fromUtf8(nombres[i])});
  TablaDeclarados tabla;
  tabla.Cargar(filas);
  tabla.Ordenar(TablaDeclarados::kNombre);
  // ÿ counts as Y, so it falls before ZORRO. Sorting by UTF-8 bytes would swap the last two, as
  // U+FFE1 starts with EF and the other with F0.
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{8, 7, 4, 5, 2, 6, 1, 3}));
  // Without the character beyond the basic plane the keys take the short way.
  filas.erase(filas.begin());
  tabla.Cargar(filas);
  tabla.Ordenar(TablaDeclarados::kNombre);
  EXPECT_EQ(Claves(tabla), (std::vector<int32_t>{8, 7, 4, 5, 2, 6, 3}));
}

}  // namespace
