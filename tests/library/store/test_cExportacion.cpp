/*
 * Tests the export of one return's records in its two forms: a table built whole in memory, and
 * readers that hand out one row, or one NIF, per call. SetUp stores six records under csci and one
 * under a second return, and notes in filas the key and own-data book of the six. Esperada turns
 * such a pair into the texts a row must show. The table is checked against those texts and the
 * readers mostly against the table, so a wrong table row can fail both kinds of test.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclarante.h"
#include "library/store/cExportacion.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;

namespace {

// Own-data columns each book fills, with the values of the fixture rows.
const std::map<QString, std::map<int, QString>> kPropios = {
    {"E",
     {{19, "1"},
      {20, "2"},
      {21, "IIA"},
      {22, "IFR"},
      {23, "2100"},
      {24, "500"},
      {25, "1"},
      {26, "REF"},
      {27, "600"},
      {28, "2014"},
      {29, "700"},
      {49, "20150301"},
      {50, "800"},
      {51, "C"},
      {52, "ES00"},
      {53, "M"}}},
    {"R",
     {{30, "3"},
      {31, "4"},
      {32, "IIA R"},
      {33, "900"},
      {54, "20150401"},
      {55, "1000"},
      {56, "T"},
      {57, "ES11"},
      {58, "N"}}},
    {"I", {{34, "50"}, {35, "1100"}, {36, "IDE"}, {37, "1200"}, {38, "20150501"}, {39, "BIEN"}}},
    {"U",
     {{40, "A"},
      {41, "B"},
      {42, "FR"},
      {43, "3"},
      {44, "DESC"},
      {45, "DOI"},
      {46, "POI"},
      {47, "CP"},
      {48, "OFOD"}}},
};

class ExportacionTest : public PruebaDeclaraciones::Fixture {
 protected:
  void SetUp() override {
    csci = Declaracion(1);
    // Keys given out of order: the rows must come by key all the same.
    struct Alta {
      int csdo;
      const char* libro;
      bool propios;
    };
    // Records 40 and 60 get no own data: 40 is of book E but has no row in that book's table, and
    // 60 has the book key X. Both must still be exported, with the common columns filled and the
    // others empty.
    for (const Alta& a : {Alta{50, "U", true}, Alta{10, "R", true}, Alta{40, "E", false},
                          Alta{20, "E", true}, Alta{60, "X", false}, Alta{30, "I", true}}) {
      // The placeholders are the key, the return and, as ninth value, the book. The acute accent
      // in the name must come out of the export as an apostrophe: O'BRIEN.
      Ejecutar(
          "INSERT INTO tOperadores VALUES (?, ?, '12345678Z', '', 'O\u00b4BRIEN', 'FR', 3, "
          "'FR99', ?, 'B', 20150110, 20150111, 2100, 123456, 25926, 149382, 7, 'F-1', 'R-1')",
          {a.csdo, csci, a.libro});
      if (a.propios) DatosPropios(csci, a.csdo, a.libro);
      filas.push_back({a.csdo, a.propios ? a.libro : ""});
    }
    // The order becomes 10, 20, 30, 40, 50, 60, so row i of the table answers to filas[i - 1].
    // Tests that name a row by its number rely on these positions.
    std::sort(filas.begin(), filas.end());
    // A second return with an E record of its own: if the export did not filter by return, the
    // table would have 7 rows instead of 6.
    otra = Declaracion(1, 2016);
    DatosPropios(otra, InsertarDeclarado(otra, {.cdtl = "E"}), "E");
  }

  std::unique_ptr<cExportacion> Exportacion() {
    return Crear<cExportacion>("Kendrum.cExportacion");
  }

  // The 59 texts expected for a row of key `csdo` whose own data is `libro`'s.
  std::vector<QString> Esperada(int csdo, const QString& libro, const QString& cdtl) {
    std::vector<QString> fila = {QString::number(csdo),
                                 QString::number(csci),
                                 "12345678Z",
                                 "",
                                 "O'BRIEN",
                                 "FR",
                                 "3",
                                 "FR99",
                                 cdtl,
                                 "B",
                                 "20150110",
                                 "20150111",
                                 "2100",
                                 "123456",
                                 "25926",
                                 "149382",
                                 "7",
                                 "F-1",
                                 "R-1"};
    // The 19 common texts take columns 0 to 18. The columns added here hold empty texts, so a
    // column of another book is expected as "" and not as null.
    fila.resize(kColumnasFichero);
    if (!libro.isEmpty())
      for (const auto& [columna, texto] : kPropios.at(libro)) fila[columna] = texto;
    return fila;
  }

  // The book is read back from the database because filas holds "" for a record without own data,
  // while column 8 must still show its E or X.
  QString Libro(int csdo) {
    return Consultar("SELECT CDTL FROM tOperadores WHERE CSDO = ?", {csdo}).toString();
  }

  int csci = 0;
  int otra = 0;
  std::vector<std::pair<int, QString>> filas;  // key and book of its own data
};

TEST_F(ExportacionTest, TableHasEveryRecordWithItsOwnDataInKeyOrder) {
  const Matriz t = Exportacion()->ObtenerDeclaradosParaFichero(csci).matriz();
  ASSERT_EQ(t.UBound(1), 59);
  ASSERT_EQ(t.UBound(2), static_cast<int>(filas.size()));
  // Row 0 of the table stays empty; the records start at row 1.
  for (int k = 0; k <= 59; ++k) EXPECT_TRUE(t(k, 0).EsVacio());
  for (int i = 1; i <= t.UBound(2); ++i) {
    const auto& [csdo, libro] = filas[i - 1];
    const std::vector<QString> esperada = Esperada(csdo, libro, Libro(csdo));
    for (int k = 0; k < kColumnasFichero; ++k)
      EXPECT_EQ(t(k, i), Valor(esperada[k])) << "row " << i << " column " << k;
    // The first dimension runs one past the last exported column, 58, and that extra element stays
    // empty.
    EXPECT_TRUE(t(59, i).EsVacio());
  }
}

TEST_F(ExportacionTest, OwnDataComesOnlyFromTheTableOfTheBook) {
  // A stray row in a table of another book (which no save leaves) is not
  // joined: the row of an E record fills the tdpfe columns alone.
  DatosPropios(csci, 20, "R");
  const Matriz t = Exportacion()->ObtenerDeclaradosParaFichero(csci).matriz();
  // Key 20 is the second in order, hence row 2. If the stray row were joined, columns 30 to 33 and
  // 54 to 58 would hold texts where Esperada has empty ones.
  ASSERT_EQ(t(0, 2), Valor("20"));
  const std::vector<QString> esperada = Esperada(20, "E", "E");
  for (int k = 0; k < kColumnasFichero; ++k) EXPECT_EQ(t(k, 2), Valor(esperada[k])) << k;
}

TEST_F(ExportacionTest, ReaderGivesTheTableRowsOneByOne) {
  const Matriz t = Exportacion()->ObtenerDeclaradosParaFichero(csci).matriz();
  // The cExportacion that makes the reader is a temporary, destroyed at the end of this statement,
  // so the reader has to work without it.
  auto lector = Exportacion()->LeerDeclaradosParaFichero(csci);
  std::vector<QString> fila;
  int i = 0;
  while (lector->Siguiente(fila)) {
    ++i;
    // Stops the test before t is indexed past its last row, should the reader give too many.
    ASSERT_LE(i, t.UBound(2));
    ASSERT_EQ(fila.size(), static_cast<size_t>(kColumnasFichero));
    for (int k = 0; k < kColumnasFichero; ++k) EXPECT_EQ(Valor(fila[k]), t(k, i)) << i << "," << k;
  }
  // The loop alone would accept a reader that ends early; the count rules that out.
  EXPECT_EQ(i, t.UBound(2));
  EXPECT_FALSE(lector->Siguiente(fila)) << "stays at the end";
}

TEST_F(ExportacionTest, ReaderWritesNumbersAsTheTableDoes) {
  // Values that the fixture's columns do not hold: a fraction, a large whole
  // number, an acute accent, a null.
  Ejecutar(
      "UPDATE tOperadores SET BIMP = 1234.5, CUOTA = CAST(1e16 AS REAL), IDFACTURA = "
      "'B\u00b4Z', NODEREG = NULL WHERE CSDO = 10");
  const Matriz t = Exportacion()->ObtenerDeclaradosParaFichero(csci).matriz();
  auto lector = Exportacion()->LeerDeclaradosParaFichero(csci);
  std::vector<QString> fila;
  // Key 10 comes first, so one call reaches the changed record, which is row 1 of the table. The
  // REAL 1e16 must come out in full digits, without an exponent.
  ASSERT_TRUE(lector->Siguiente(fila));
  EXPECT_EQ(fila[13], "1234.5");
  EXPECT_EQ(fila[14], "10000000000000000");
  EXPECT_EQ(fila[17], "B'Z");
  EXPECT_EQ(fila[18], "");
  for (int k = 13; k <= 18; ++k) EXPECT_EQ(Valor(fila[k]), t(k, 1)) << k;
}

// Without records the table method gives a null value, not an array without rows, while the reader
// is still created and ends at its first call. The preset text shows that a call returning false
// leaves the caller's vector as it was.
TEST_F(ExportacionTest, ReturnWithoutRecords) {
  const int vacia = Declaracion(1, 2017);
  EXPECT_TRUE(Exportacion()->ObtenerDeclaradosParaFichero(vacia).EsNulo());
  std::vector<QString> fila = {"sin tocar"};
  EXPECT_FALSE(Exportacion()->LeerDeclaradosParaFichero(vacia)->Siguiente(fila));
  EXPECT_EQ(fila, std::vector<QString>{"sin tocar"});
}

TEST_F(ExportacionTest, ReaderClosedByAnotherMemberIsAFault) {
  auto lector = Exportacion()->LeerDeclaradosParaFichero(csci);
  std::vector<QString> fila;
  ASSERT_TRUE(lector->Siguiente(fila));
  Crear<cDeclarante>("Kendrum.cDeclarante")->ObtenerDeclarantes();  // closes what is open
  // More rows are due, so a plain false here would pass for the normal end and cut the export
  // short. The reader must throw instead.
  EXPECT_THROW(lector->Siguiente(fila), Fallo);
}

TEST_F(ExportacionTest, NifReaderGivesTheNifColumnOfTheSameRows) {
  Ejecutar("UPDATE tOperadores SET NIF = 'B\u00b4Z' WHERE CSDO = 20");
  Ejecutar("UPDATE tOperadores SET NIF = NULL WHERE CSDO = 40");
  auto registros = Exportacion()->LeerDeclaradosParaFichero(csci);
  std::vector<QString> esperados;
  std::vector<QString> fila;
  while (registros->Siguiente(fila)) esperados.push_back(fila[ColumnasFichero::kNIF]);
  std::vector<QString> leidos;
  QString nif;
  auto nifs = Exportacion()->LeerNifsDeclarados(csci);
  while (nifs->Siguiente(nif)) leidos.push_back(nif);
  EXPECT_EQ(leidos, esperados);
  // Index 1 is record 20 and index 3 is record 40. The null NIF keeps its place as an empty text;
  // leaving it out would shift the list against the records.
  EXPECT_EQ(leidos[1], "B'Z");
  EXPECT_EQ(leidos[3], "");
  nif = QStringLiteral("sin tocar");
  EXPECT_FALSE(nifs->Siguiente(nif)) << "stays at the end";
  EXPECT_EQ(nif, "sin tocar");
  EXPECT_FALSE(Exportacion()->LeerNifsDeclarados(Declaracion(1, 2017))->Siguiente(nif));
}

TEST_F(ExportacionTest, NifReaderFaultsCarryTheirLocation) {
  auto nifs = Exportacion()->LeerNifsDeclarados(csci);
  QString nif;
  ASSERT_TRUE(nifs->Siguiente(nif));
  Crear<cDeclarante>("Kendrum.cDeclarante")->ObtenerDeclarantes();  // closes what is open
  EXPECT_THROW(nifs->Siguiente(nif), Fallo);
  auto e = Exportacion();
  // The path now names a database that does not exist, so the call that creates the reader fails,
  // before any Siguiente.
  e->mdbmod = bases.Ruta("no-existe.mdb");
  try {
    e->LeerNifsDeclarados(1);
    ADD_FAILURE() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cExportacion.LeerNifsDeclarados No se encuentra"))
        << f.what();
  }
}

TEST_F(ExportacionTest, FaultsCarryTheMemberLocation) {
  auto e = Exportacion();
  e->mdbmod = bases.Ruta("no-existe.mdb");
  // Each place ends in a blank because the message follows straight after it, as in
  // "cExportacion.LeerDeclaradosParaFichero No se encuentra".
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"cExportacion.ObtenerTotalesPorDeclaracion ", [&] { e->ObtenerTotalesPorDeclaracion(1); }},
      {"cExportacion.ObtenerDeclaradosParaFichero ", [&] { e->ObtenerDeclaradosParaFichero(1); }},
      {"cExportacion.LeerDeclaradosParaFichero ", [&] { e->LeerDeclaradosParaFichero(1); }},
  };
  for (const auto& [lugar, llamada] : casos) {
    try {
      llamada();
      ADD_FAILURE() << lugar;
    } catch (const Fallo& f) {
      EXPECT_TRUE(f.Descripcion().startsWith(QString(lugar) + "No se encuentra")) << f.what();
    }
  }
}

}  // namespace
