/*
 * Puts declarants through save, load, lists, NIF lookup and deletion, and reads the tables
 * directly to see what was really stored. The key a save answers is what the loads and deletes
 * take, and the database carries the state between calls, as nearly every call uses a new store
 * object. Save and load buffers differ in layout: the postal code goes in as one number and comes
 * out as two texts, which shifts the town by one slot. The deletion tests also hang returns,
 * declared records and own data on a declarant to see what goes with it.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;
using PruebaDeclaraciones::Vector;

namespace {

// Built from its code point, so the comparison does not depend on the encoding of the source.
const QString kAcento = QString(QChar(0x00B4));

class DeclaranteTest : public PruebaDeclaraciones::Fixture {
 protected:
  std::unique_ptr<cDeclarante> Declarante() { return Crear<cDeclarante>("Kendrum.cDeclarante"); }

  // A 17-slot save buffer; slot 12 holds a town that must not be read.
  static Valor Guardar(int32_t csde, const QString& nif, const QString& nombre, int32_t postal) {
    // Slot 10 takes the whole postal code as a number and slot 11 the town. From slot 13 on, the
    // positions are the same as in the load buffer.
    return Vector({csde, nif, nombre, "CL", "MAYOR", 7, "B", "2", "3", "IZ", postal, "GASTEIZ",
                   "NO SE LEE", "945000000", "CONTACTO", "945111111", "99999999R"});
  }

  int32_t Nuevo(const QString& nif, const QString& nombre = QStringLiteral("NOMBRE"),
                int32_t postal = 1001) {
    // Key 0 asks for a new record; the answer is the key it was given.
    return Declarante()->GuardarDeclarante(Guardar(0, nif, nombre, postal));
  }

  Matriz Cargar(int32_t csde) {
    Valor buffer;
    Declarante()->CargarDeclarante(csde, buffer);
    // The matrix is returned by value, so it outlives the local buffer that the load filled.
    return buffer.matriz();
  }
};

TEST_F(DeclaranteTest, SaveAndLoadUseTheirSlotLayouts) {
  const int32_t csde = Nuevo("11111111H", "ACME", 1001);
  EXPECT_EQ(csde, Consultar("SELECT max(CSDE) FROM TDeclarante").toInt());
  // The column is numeric, so 01001 is kept as 1001 and the load has to restore the leading zero.
  EXPECT_EQ(Consultar("SELECT codpostald FROM TDeclarante").toInt(), 1001);

  const Matriz b = Cargar(csde);
  ASSERT_EQ(b.LBound(), 0);
  ASSERT_EQ(b.UBound(), 17);
  // Only the key and slot 5 are numbers; both halves of the postal code are texts, or their zeros
  // would be lost.
  const Valor esperado[] = {csde,      "11111111H", "ACME",     "CL",        "MAYOR",    7,
                            "B",       "2",         "3",        "IZ",        "01",       "001",
                            "GASTEIZ", "945000000", "CONTACTO", "945111111", "99999999R"};
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(b(i), esperado[i]) << "slot " << i;
  EXPECT_TRUE(b(17).EsVacio());
}

TEST_F(DeclaranteTest, PostalCodesSplitIntoProvinceAndRest) {
  struct Caso {
    int32_t guardado;
    const char* provincia;
    const char* resto;
  };
  // The number is padded to five digits and cut after the second: 1001 becomes 01001, then "01"
  // and "001". A stored 0 gives "00" and "000".
  for (const Caso& c : {Caso{20018, "20", "018"}, Caso{1001, "01", "001"}, Caso{0, "00", "000"}}) {
    const Matriz b = Cargar(Nuevo("1", "N", c.guardado));
    EXPECT_EQ(b(10), Valor(c.provincia)) << c.guardado;
    EXPECT_EQ(b(11), Valor(c.resto)) << c.guardado;
  }
}

TEST_F(DeclaranteTest, UpdateKeepsTheKeyAndRewritesTheRow) {
  const int32_t csde = Nuevo("11111111H", "ANTES");
  Valor buffer = Guardar(csde, "22222222J", "DESPUES", 20018);
  EXPECT_EQ(Declarante()->GuardarDeclarante(buffer), csde);
  const Matriz b = Cargar(csde);
  EXPECT_EQ(b(1), Valor("22222222J"));
  EXPECT_EQ(b(2), Valor("DESPUES"));
  // Still one row: a key above 0 rewrites its record instead of adding another.
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante").toInt(), 1);
  // A negative key other than 0 changes nothing and comes back as given.
  EXPECT_EQ(Declarante()->GuardarDeclarante(Guardar(-3, "X", "X", 1)), -3);
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante").toInt(), 1);
}

TEST_F(DeclaranteTest, LoadedAgainUnchangedKeepsThePostalCode) {
  const int32_t csde = Nuevo("1", "N", 1001);
  Matriz b = Cargar(csde);
  // The program rejoins slots 10 and 11 into the postal code.
  Matriz guardar = Matriz::Vector(0, 16);
  for (int i = 0; i <= 16; ++i) guardar(i) = b(i);
  // "01" and "001" join to "01001", which the save converts back to 1001. Passing slot 10 alone
  // would store 1.
  guardar(10) = b(10).Texto() + b(11).Texto();
  // The load has the town in slot 12, but the save reads it from 11. The copy left in slot 12 does
  // no harm because the save ignores it.
  guardar(11) = b(12);
  Declarante()->GuardarDeclarante(Valor(guardar));
  EXPECT_EQ(Consultar("SELECT codpostald FROM TDeclarante").toInt(), 1001);
}

TEST_F(DeclaranteTest, EmptySlotsAreStoredAsEmptyTextAndLoadBack) {
  const Valor vacio;
  const int32_t csde = Declarante()->GuardarDeclarante(
      Vector({0, "1", "N", vacio, vacio, vacio, vacio, vacio, vacio, vacio, vacio, vacio, vacio,
              vacio, vacio, vacio, vacio}));
  // In SQL a null is not equal to '', so this count also proves that blank slots are written as
  // empty text and not as null.
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante WHERE nrep = '' AND manod = ''").toInt(),
            1);
  const Matriz b = Cargar(csde);
  // Slots 5, 10 and 11 are left out because they come from numeric columns: a blank there is
  // stored as 0 and does not load as empty text.
  for (int i : {3, 4, 6, 7, 8, 9, 12, 13, 14, 15, 16}) EXPECT_EQ(b(i), Valor("")) << i;
  EXPECT_EQ(b(5), Valor(0));
}

TEST_F(DeclaranteTest, ApostrophesAreStoredAsAcuteAccents) {
  const int32_t csde = Nuevo("1", "O'BRIEN");
  EXPECT_EQ(Consultar("SELECT nombred FROM TDeclarante").toString(), "O" + kAcento + "BRIEN");
  EXPECT_EQ(Cargar(csde)(2), Valor("O" + kAcento + "BRIEN")) << "the load keeps the stored form";
  // The list does turn the accent back into an apostrophe, unlike the load, so the same name
  // differs between the two.
  EXPECT_EQ(Declarante()->ObtenerDeclarantes().matriz()(2, 1), Valor("O'BRIEN"));
}

TEST_F(DeclaranteTest, MissingKeyFailsAndKeyBelowOneLoadsBlank) {
  try {
    Cargar(999);
    FAIL() << "a missing declarant must be a fault";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.Tabla(), "TDeclarante");
  }
  // A key of 0 gives the blank form for a new declarant, with the usual slots filled, and no
  // fault.
  const Matriz b = Cargar(0);
  EXPECT_EQ(b(0), Valor(0));
  EXPECT_EQ(b(1), Valor(""));
  EXPECT_EQ(b(5), Valor(0));
  EXPECT_EQ(b(10), Valor("00"));
  EXPECT_EQ(b(11), Valor("000"));
}

TEST_F(DeclaranteTest, ListsByNifAndTheFourNewest) {
  EXPECT_TRUE(Declarante()->ObtenerDeclarantes().EsNulo());
  EXPECT_TRUE(Declarante()->ObtenerUltimosDeclarantes().EsNulo());
  // The NIFs are deliberately saved out of order, so that sorting by NIF and sorting by key give
  // different lists.
  const char* nifs[] = {"55555555K", "11111111H", "44444444A", "22222222J", "33333333P"};
  int32_t claves[5];
  for (int i = 0; i < 5; ++i) claves[i] = Nuevo(nifs[i], QStringLiteral("N%1").arg(i));

  const Matriz todos = Declarante()->ObtenerDeclarantes().matriz();
  ASSERT_EQ(todos.UBound(1), 3);
  ASSERT_EQ(todos.UBound(2), 5);
  const char* ordenados[] = {"11111111H", "22222222J", "33333333P", "44444444A", "55555555K"};
  for (int fila = 1; fila <= 5; ++fila) EXPECT_EQ(todos(1, fila), Valor(ordenados[fila - 1]));
  EXPECT_EQ(todos(0, 1), Valor(QString::number(claves[1]))) << "values come as text";

  const Matriz ultimos = Declarante()->ObtenerUltimosDeclarantes().matriz();
  ASSERT_EQ(ultimos.UBound(2), 4);
  // Row 1 is the last one saved, claves[4], and row 4 is claves[1]. The oldest, claves[0], falls
  // outside the four.
  for (int fila = 1; fila <= 4; ++fila)
    EXPECT_EQ(ultimos(0, fila), Valor(QString::number(claves[5 - fila]))) << "newest first";
}

TEST_F(DeclaranteTest, NifRepetidoTakesTheTextAsALiteralPrefix) {
  const int32_t normal = Nuevo("12345678Z");
  // This NIF contains both SQL wildcards and an apostrophe, to show that each is searched for as
  // an ordinary character.
  const int32_t raro = Nuevo("A%_B'C");
  struct Caso {
    QString nif;
    int32_t esperado;
  };
  // As a wildcard, "_2345" would find 12345678Z and "A_" would find the odd one; both must answer
  // 0. "A%_B'" is found although the apostrophe is stored as an accent. An empty text answers 0
  // instead of matching every declarant.
  const Caso casos[] = {
      {"", 0},         {"12345678Z", normal}, {"1234", normal}, {"9", 0},  {"%", 0},
      {"_2345", 0},    {"A%", raro},          {"A%_", raro},    {"A_", 0}, {"AX", 0},
      {"A%_B'", raro}, {"123456789Z", 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Declarante()->NifRepetido(c.nif), c.esperado) << c.nif.toStdString();
}

TEST_F(DeclaranteTest, DeleteWithoutReturnsLeavesThem) {
  const int32_t csde = Nuevo("1");
  const int csci = Declaracion(csde);
  Declarante()->EliminarDeclarante(csde, false);
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante").toInt(), 0);
  // Without the flag the return stays in its table even though its declarant is gone.
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclaraciones WHERE CSCI = ?", {csci}).toInt(), 1);
}

TEST_F(DeclaranteTest, DeleteWithReturnsTakesTheirRecordsAndOwnData) {
  const int32_t csde = Nuevo("1");
  const int32_t otro = Nuevo("2");
  // Two returns of different exercises belong to the declarant to be deleted and the third to
  // another, so the test covers both several returns and the limit between declarants.
  const int csci[] = {Declaracion(csde), Declaracion(csde, 2016), Declaracion(otro)};
  for (int c : csci) DatosPropios(c, InsertarDeclarado(c, {.cdtl = "E"}), "E");

  Declarante()->EliminarDeclarante(csde, true);
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante WHERE CSDE = ?", {csde}).toInt(), 0);
  for (int c : {csci[0], csci[1]}) {
    EXPECT_EQ(Contar("TDeclaraciones", c), 0);
    EXPECT_EQ(Contar("tOperadores", c), 0);
    EXPECT_EQ(Contar("tdpfe", c), 0);
  }
  EXPECT_EQ(Contar("TDeclaraciones", csci[2]), 1) << "another declarant's return stays";
  EXPECT_EQ(Contar("tOperadores", csci[2]), 1);
  EXPECT_EQ(Contar("tdpfe", csci[2]), 1);
}

TEST_F(DeclaranteTest, DeleteThatFailsLeavesEveryReturn) {
  const int32_t csde = Nuevo("1");
  const int csci[] = {Declaracion(csde), Declaracion(csde, 2016)};
  for (int c : csci) DatosPropios(c, InsertarDeclarado(c, {.cdtl = "R"}), "R");
  // The fault strikes at the declarant's own row. The delete has to be one unit: its returns,
  // their records and their own data must all still be there afterwards.
  Ejecutar(
      "CREATE TRIGGER parar BEFORE DELETE ON TDeclarante BEGIN SELECT RAISE(ABORT, 'parado'); END");

  try {
    Declarante()->EliminarDeclarante(csde, true);
    FAIL() << "the trigger must stop the delete";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cDeclarante.EliminarDeclarante ")) << f.what();
  }
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclarante").toInt(), 1);
  for (int c : csci) {
    EXPECT_EQ(Contar("TDeclaraciones", c), 1);
    EXPECT_EQ(Contar("tOperadores", c), 1);
    EXPECT_EQ(Contar("tdpfr", c), 1);
  }
}

TEST_F(DeclaranteTest, FaultsCarryTheLocationOfTheListsAndTheDelete) {
  auto d = Declarante();
  // The path is changed once and the same object serves every case, as the lambdas hold it by
  // reference.
  d->mdbmod = bases.Ruta("no-existe.mdb");
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"cDeclarante.ObtenerDeclarantes ", [&] { d->ObtenerDeclarantes(); }},
      {"cDeclarante.ObtenerUltimosDeclarantes ", [&] { d->ObtenerUltimosDeclarantes(); }},
      {"cDeclarante.EliminarDeclarante ", [&] { d->EliminarDeclarante(1, true); }},
      {"", [&] { d->NifRepetido("1"); }},
  };
  for (const auto& [lugar, llamada] : casos) {
    try {
      llamada();
      // ADD_FAILURE and not FAIL, which would leave the test and skip the remaining calls.
      ADD_FAILURE() << "a missing database must be a fault";
    } catch (const Fallo& f) {
      EXPECT_TRUE(f.Descripcion().startsWith(lugar)) << f.what();
      EXPECT_TRUE(f.Descripcion().contains("no-existe.mdb")) << f.what();
    }
  }
}

}  // namespace
