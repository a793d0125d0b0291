/*
 * Checks the figures computed over all records of a return: the summary per group of books, the
 * counts per book and the three sums given as text. The fixture stores the records of kDeclarados
 * and one with a null book in the main return, a large amount in a return of another year, and
 * leaves a third return empty. Expected sums are computed from the same table that was inserted,
 * so a changed record needs no new totals, but the counts written as literals must follow by hand.
 * The last test changes records between calls, to see that counts never come from an outdated
 * pass.
 */
#include <vector>

#include <gtest/gtest.h>

#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarado.h"
#include "library/store/cExportacion.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;
using PruebaDeclaraciones::Declarado;

namespace {

// Records of every book, two outside the seven (which only the whole return
// counts), one with a null book and amounts missing.
const std::vector<Declarado> kDeclarados = {
    {.cdtl = "E", .bimp = 10000, .cuota = 2100, .imptf = 12100, .base = 1},
    {.cdtl = "E", .bimp = 20000, .cuota = 4200, .imptf = 24200, .base = 2},
    {.cdtl = "F", .bimp = 300, .cuota = 63, .imptf = 363, .base = 3},
    {.cdtl = "R", .bimp = 400, .cuota = 84, .imptf = 484, .base = 4},
    {.cdtl = "S", .bimp = -500, .cuota = -105, .imptf = -605, .base = 5},
    {.cdtl = "I", .bimp = 600, .cuota = 126, .imptf = 726, .base = 6},
    {.cdtl = "J", .bimp = 700, .cuota = 147, .imptf = 847, .base = 7},
    {.cdtl = "J", .bimp = 800, .cuota = 168, .imptf = 968, .base = 8},
    {.cdtl = "U", .bimp = 900, .cuota = 189, .imptf = 1089, .base = 9},
    {.cdtl = "e", .bimp = 1000, .cuota = 210, .imptf = 1210, .base = 10},
    {.cdtl = "X", .bimp = 1100, .cuota = 231, .imptf = 1331, .base = 11},
};

class TotalesTest : public PruebaDeclaraciones::Fixture {
 protected:
  void SetUp() override {
    csci = Declaracion(1);
    for (const Declarado& d : kDeclarados) InsertarDeclarado(csci, d);
    InsertarDeclarado(csci, {.cdtl = "U", .bimp = 0});
    // The record is found by the highest CSDO, so this must run right after its insertion and
    // before the other return gets a record.
    Ejecutar(
        "UPDATE tOperadores SET CDTL = NULL, BIMP = NULL WHERE CSDO = (SELECT max(CSDO) FROM "
        "tOperadores)");
    const int otra = Declaracion(1, 2016);
    // The amount is far above the rest, so a sum that mixed the returns would stand out.
    InsertarDeclarado(otra, {.cdtl = "E", .bimp = 999999, .cuota = 1, .imptf = 1, .base = 1});
    vacia = Declaracion(1, 2017);
  }

  std::unique_ptr<cDeclaraciones> Declaraciones() {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones");
  }

  int csci = 0;
  int vacia = 0;
};

TEST_F(TotalesTest, SummaryPerGroupOfBooks) {
  // Rows are the groups E/F, R/S, I/J, U and the whole return; columns are the count and the sums
  // of bimp, cuota, imptf and base. Row 0 thus starts with 3 records and 10000 + 20000 + 300 =
  // 30300.
  double esperado[5][5] = {};
  for (const Declarado& d : kDeclarados) {
    // Books "e" and "X" keep -1 and reach row 4 alone: the match is case-sensitive.
    int grupo = -1;
    if (d.cdtl == "E" || d.cdtl == "F") grupo = 0;
    if (d.cdtl == "R" || d.cdtl == "S") grupo = 1;
    if (d.cdtl == "I" || d.cdtl == "J") grupo = 2;
    if (d.cdtl == "U") grupo = 3;
    const double valores[5] = {1, d.bimp, d.cuota, d.imptf, d.base};
    for (int j = 0; j < 5; ++j) {
      esperado[4][j] += valores[j];
      if (grupo >= 0) esperado[grupo][j] += valores[j];
    }
  }
  esperado[4][0] += 1;  // the record with a null book and zero amounts

  const Matriz r = Declaraciones()->ObtenerResumen(csci).matriz();
  ASSERT_EQ(r.UBound(1), 4);
  ASSERT_EQ(r.UBound(2), 4);
  for (int g = 0; g <= 4; ++g)
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(r(g, j), Valor(esperado[g][j])) << g << "," << j;
}

TEST_F(TotalesTest, CountsPerBook) {
  const Matriz d = Declaraciones()->ObtenerDetalles(csci).matriz();
  ASSERT_EQ(d.LBound(), 0);
  ASSERT_EQ(d.UBound(), 7);
  // The seven books add up to 9; "e", "X" and the null book bring the first count to 12.
  const double esperado[] = {12, 2, 1, 1, 2, 1, 1, 1};  // all, E, F, I, J, R, S, U
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(d(i), Valor(esperado[i])) << i;
}

TEST_F(TotalesTest, ThreeSumsAsText) {
  double bimp = 0, cuota = 0, imptf = 0;
  // All books take part, even the two outside the seven: bimp comes to 35300. The record with the
  // null amount adds nothing.
  for (const Declarado& d : kDeclarados) bimp += d.bimp, cuota += d.cuota, imptf += d.imptf;
  const Matriz t =
      Crear<cExportacion>("Kendrum.cExportacion")->ObtenerTotalesPorDeclaracion(csci).matriz();
  ASSERT_EQ(t.UBound(), 3);
  EXPECT_EQ(t(0), Valor(QString::number(bimp, 'f', 0)));
  EXPECT_EQ(t(1), Valor(QString::number(cuota, 'f', 0)));
  EXPECT_EQ(t(2), Valor(QString::number(imptf, 'f', 0)));
  EXPECT_TRUE(t(3).EsVacio());
}

TEST_F(TotalesTest, ReturnWithoutRecords) {
  const Matriz r = Declaraciones()->ObtenerResumen(vacia).matriz();
  for (int g = 0; g <= 4; ++g)
    for (int j = 0; j <= 4; ++j) EXPECT_EQ(r(g, j), Valor(0.0));
  const Matriz d = Declaraciones()->ObtenerDetalles(vacia).matriz();
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(d(i), Valor(0.0));
  const Matriz t =
      Crear<cExportacion>("Kendrum.cExportacion")->ObtenerTotalesPorDeclaracion(vacia).matriz();
  // Without records the sums are empty text, not "0" as one might expect from the numeric zeros
  // above. Slot 3 is an empty value, as it is with records.
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(t(i), Valor(""));
  EXPECT_TRUE(t(3).EsVacio());
}

}  // namespace

// The counts reuse the pass of the totals only while nothing has changed:
// neither through the library nor through another connection to the file.
TEST_F(TotalesTest, CountsFollowEveryChangeAfterTheTotals) {
  // A new object is made for each count, so a pass that is reused cannot live in the object
  // itself.
  auto Todos = [&] { return Declaraciones()->ObtenerDetalles(csci).matriz()(0); };
  // The totals go first so that the count after them has a pass it could reuse.
  Declaraciones()->ObtenerResumen(csci);
  EXPECT_EQ(Todos(), Valor(12.0));

  InsertarDeclarado(csci, {.cdtl = "E", .bimp = 1});  // another connection
  Declaraciones()->ObtenerResumen(csci);
  EXPECT_EQ(Todos(), Valor(13.0));

  // Through the library's own connection.
  auto declarado = Crear<cDeclarado>("Kendrum.cDeclarado");
  declarado->mdbmod = bases.mod();
  declarado->EliminarDeclarado(declarado->MaxDeclarado(), csci);
  // No totals are asked for between the deletion and this count. A pass kept from the 13 records
  // would show here as 13.
  EXPECT_EQ(Todos(), Valor(12.0));
  EXPECT_EQ(Declaraciones()->ObtenerResumen(csci).matriz()(4, 0), Valor(12.0));
}
