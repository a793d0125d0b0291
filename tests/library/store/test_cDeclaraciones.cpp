/*
 * Checks the life of a return in the database: saving, listing, finding and deleting it, and the
 * faults raised when a step fails. SetUp stores two declarants, and the tests save returns for
 * them through Guardar, then compare what the library answers with what direct queries find in the
 * tables. A second return or declarant is often present to show that an operation leaves its
 * neighbours alone. The last test points the library at a missing database and compares the start
 * of each fault's description.
 */
#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclaraciones.h"
#include "tests/library/store/DeclaracionesPrueba.h"

using namespace Kendrum;

namespace {

class DeclaracionesTest : public PruebaDeclaraciones::Fixture {
 protected:
  // The declarants the returns belong to.
  void SetUp() override {
    Declarante(7);
    Declarante(8);
  }

  std::unique_ptr<cDeclaraciones> Declaraciones() {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones");
  }

  // A csci of 0 inserts a return and gives back its new key; any other value updates the return
  // with that key. The order of arguments differs from that of GuardarDeclaracion, which takes the
  // sequence and the year before the declarant.
  int32_t Guardar(int32_t csci, int32_t csde, int32_t ejercicio, int16_t periodo,
                  int32_t secuencia = 1, const Valor& anterior = Valor(), const QString& sust = "",
                  const QString& comp = "") {
    return Declaraciones()->GuardarDeclaracion(csci, secuencia, ejercicio, csde, periodo, "1", sust,
                                               comp, anterior);
  }
};

TEST_F(DeclaracionesTest, ListOrdersByYearThenKeyWithTypedValuesAndCounts) {
  // A declarant without returns gives null, not a table with an empty column, so callers have to
  // test for it before using matriz().
  EXPECT_TRUE(Declaraciones()->ObtenerDeclaraciones(7).EsNulo());
  const int32_t a = Guardar(0, 7, 2016, 3);
  const int32_t b = Guardar(0, 7, 2015, 12, 2, Valor(5), "S", "");
  const int32_t c = Guardar(0, 7, 2016, 1, 1, Valor(), "", "C");
  Guardar(0, 8, 2014, 1);  // another declarant
  for (int i = 0; i < 3; ++i) InsertarDeclarado(c, {.cdtl = "E"});
  InsertarDeclarado(b, {.cdtl = "X"});

  const Matriz t = Declaraciones()->ObtenerDeclaraciones(7).matriz();
  ASSERT_EQ(t.LBound(1), 0);
  ASSERT_EQ(t.UBound(1), 8);
  ASSERT_EQ(t.UBound(2), 3);
  // Column 0 is empty filler; the returns start at column 1, which is why three of them give an
  // upper bound of 3.
  for (int k = 0; k <= 8; ++k) EXPECT_TRUE(t(k, 0).EsVacio());
  // Each row lists key, year, comp, sust, number of records, period, "1", previous return and
  // sequence. b comes first for its year 2015 although it was saved after a. Then a precedes c by
  // key, although its period 3 is later than 1. An empty previous return reads back as 0.
  const Valor filas[3][9] = {
      {b, 2015, "", "S", 1, int16_t(12), "1", 5, 2},
      {a, 2016, "", "", 0, int16_t(3), "1", 0, 1},
      {c, 2016, "C", "", 3, int16_t(1), "1", 0, 1},
  };
  for (int fila = 1; fila <= 3; ++fila)
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(t(k, fila), filas[fila - 1][k]) << fila << "," << k;
}

TEST_F(DeclaracionesTest, SaveInsertsUpdatesOrFaultsOnAMissingKey) {
  const int32_t nueva = Guardar(0, 7, 2015, 1);
  EXPECT_EQ(nueva, Consultar("SELECT max(CSCI) FROM TDeclaraciones").toInt());
  EXPECT_EQ(Guardar(nueva, 7, 2017, 6, 3, Valor("4"), "S", "C"), nueva);
  // The columns are joined into one text, 2017, 6, 1, 3, C, S and 4. In SQL a null in any of them
  // would make the whole text null, so this also shows that none is null.
  EXPECT_EQ(Consultar("SELECT EJERCICIO || PERNUM || PERDAD || SECDECI || COMP || SUST || DANT "
                      "FROM TDeclaraciones WHERE CSCI = ?",
                      {nueva})
                .toString(),
            "201761"
            "3CS4");
  // A key without a return is one that another copy of the program deleted.
  try {
    Guardar(nueva + 50, 7, 2018, 1);
    // This does not leave the test, so the count after the block still runs.
    ADD_FAILURE() << "a save of a missing return must fail";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.Tabla(), "TDeclaraciones");
  }
  // The failed save must not have inserted a return in place of the missing one.
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclaraciones").toInt(), 1);
}

TEST_F(DeclaracionesTest, PreviousReturnThatIsNoNumberIsATypeMismatch) {
  try {
    Guardar(0, 7, 2015, 1, 1, Valor("x"));
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloTipo);
    // The description starts with the class and member where the text "x" failed to convert to a
    // number.
    EXPECT_TRUE(f.Descripcion().startsWith("cDeclaraciones.GuardarDeclaracion ")) << f.what();
  }
  EXPECT_EQ(Consultar("SELECT count(*) FROM TDeclaraciones").toInt(), 0);
}

TEST_F(DeclaracionesTest, ExistenceAndFindUseTheirOwnFields) {
  Guardar(0, 7, 2015, 3, 2, Valor(9), "S", "C");
  const int32_t buscada = Guardar(0, 7, 2015, 6, 1, Valor(4));
  struct Caso {
    int32_t csde, ejercicio;
    int16_t periodo;
    const char* perdad;
    int32_t secuencia;
    bool existe;
  };
  // The first case matches the stored return; each of the others changes exactly one field, so a
  // field left out of the query would turn its false into true.
  const Caso casos[] = {
      {7, 2015, 3, "1", 2, true},  {7, 2015, 3, "1", 1, false}, {8, 2015, 3, "1", 2, false},
      {7, 2016, 3, "1", 2, false}, {7, 2015, 4, "1", 2, false}, {7, 2015, 3, "2", 2, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(
        Declaraciones()->DeclaracionExiste(c.csde, c.ejercicio, c.periodo, c.perdad, c.secuencia),
        c.existe)
        << c.csde << " " << c.ejercicio << " " << c.periodo << " " << c.perdad << " "
        << c.secuencia;

  // Find ignores the sequence number and matches the previous-return number.
  EXPECT_EQ(Declaraciones()->ObtenerDeclaracion(7, 2015, 6, 1, 4), buscada);
  // The result 0 means not found. A previous return of 0 is compared like any other number and
  // does not match the stored 4.
  EXPECT_EQ(Declaraciones()->ObtenerDeclaracion(7, 2015, 6, 1, 0), 0);
  EXPECT_EQ(Declaraciones()->ObtenerDeclaracion(7, 2015, 6, 2, 4), 0);
}

TEST_F(DeclaracionesTest, TotalDeclaradosIsAlwaysEmpty) {
  const int32_t csci = Guardar(0, 7, 2015, 1);
  InsertarDeclarado(csci, {.cdtl = "E"});
  // The result stays empty even though the return has a record.
  EXPECT_TRUE(Declaraciones()->ObtenerTotalDeclarados(csci).EsVacio());
}

TEST_F(DeclaracionesTest, DeleteTakesOwnDataAndRecordsOfThatReturnOnly) {
  const int32_t borrar = Guardar(0, 7, 2015, 1);
  const int32_t queda = Guardar(0, 7, 2015, 2);
  // The first four books each have own data in a different table, while "X" adds a record without
  // a row in those tables. That gives 5 in tOperadores and 1 in each other table for the return
  // that stays.
  for (const char* libro : {"E", "R", "I", "U", "X"}) {
    DatosPropios(borrar, InsertarDeclarado(borrar, {.cdtl = libro}), libro);
    DatosPropios(queda, InsertarDeclarado(queda, {.cdtl = libro}), libro);
  }
  EXPECT_TRUE(Declaraciones()->EliminarDeclaracion(borrar));
  for (const char* tabla : {"TDeclaraciones", "tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"}) {
    EXPECT_EQ(Contar(tabla, borrar), 0) << tabla;
    EXPECT_EQ(Contar(tabla, queda), QString(tabla).startsWith("tOp") ? 5 : 1) << tabla;
  }
  const int32_t vacia = Guardar(0, 7, 2015, 3);
  EXPECT_TRUE(Declaraciones()->EliminarDeclaracion(vacia));
  EXPECT_EQ(Contar("TDeclaraciones", vacia), 0);
}

TEST_F(DeclaracionesTest, DeleteThatFailsLeavesTheWholeReturn) {
  const int32_t csci = Guardar(0, 7, 2015, 1);
  for (const char* libro : {"F", "S"})
    DatosPropios(csci, InsertarDeclarado(csci, {.cdtl = libro}), libro);
  // The trigger stops the delete of the return row itself. The counts afterwards hold only if the
  // records and own data removed in the same operation come back with it, so the deletes must
  // share one transaction.
  Ejecutar(
      "CREATE TRIGGER parar BEFORE DELETE ON TDeclaraciones BEGIN SELECT RAISE(ABORT, 'parado'); "
      "END");
  EXPECT_THROW(Declaraciones()->EliminarDeclaracion(csci), Fallo);
  EXPECT_EQ(Contar("TDeclaraciones", csci), 1);
  EXPECT_EQ(Contar("tOperadores", csci), 2);
  EXPECT_EQ(Contar("tdpfe", csci), 1);
  EXPECT_EQ(Contar("tdpfr", csci), 1);
}

TEST_F(DeclaracionesTest, DeleteAllOfADeclarant) {
  // Nothing to delete still counts as success.
  EXPECT_TRUE(Declaraciones()->BorrarTodas(7)) << "a declarant without returns";
  const int32_t a = Guardar(0, 7, 2015, 1);
  const int32_t b = Guardar(0, 7, 2016, 1);
  const int32_t otra = Guardar(0, 8, 2015, 1);
  for (int32_t c : {a, b, otra}) DatosPropios(c, InsertarDeclarado(c, {.cdtl = "I"}), "I");
  EXPECT_TRUE(Declaraciones()->BorrarTodas(7));
  EXPECT_TRUE(Declaraciones()->ObtenerDeclaraciones(7).EsNulo());
  for (int32_t c : {a, b}) EXPECT_EQ(Contar("tdpbi", c) + Contar("tOperadores", c), 0);
  // One record and one row of own data remain for the other declarant.
  EXPECT_EQ(Contar("tdpbi", otra) + Contar("tOperadores", otra), 2);
}

TEST_F(DeclaracionesTest, FaultsCarryTheMemberLocation) {
  auto d = Declaraciones();
  // The path names no existing file, so each call must fail when it needs the database.
  d->mdbmod = bases.Ruta("no-existe.mdb");
  Matriz peticion = Matriz::Tabla(0, 3, 0, 0);
  const Valor vacio;
  // Each entry pairs the expected start of the description with a call. The two deletes have an
  // empty prefix, since their faults carry no member location. The lambdas hold references to d,
  // peticion and vacio, which therefore have to outlive the loop.
  const std::pair<const char*, std::function<void()>> casos[] = {
      {"cDeclaraciones.ObtenerDeclaraciones ", [&] { d->ObtenerDeclaraciones(1); }},
      {"cDeclaraciones.DuplicarDeclaracion ",
       [&] { d->DuplicarDeclaracion(1, 1, 2015, 1, 1, "1", "", "", vacio); }},
      {"cDeclaraciones.GuardarDeclaracion ",
       [&] { d->GuardarDeclaracion(0, 1, 2015, 1, 1, "1", "", "", vacio); }},
      {"cDeclaraciones.ObtenerTotalDeclarados ", [&] { d->ObtenerTotalDeclarados(1); }},
      {"cDeclaraciones.ObtenerDeclaracion ", [&] { d->ObtenerDeclaracion(1, 2015, 1, 1, 0); }},
      {"cDeclaraciones.DeclaracionExiste ", [&] { d->DeclaracionExiste(1, 2015, 1, "1", 1); }},
      {"cDeclaraciones.ObtenerResumen ", [&] { d->ObtenerResumen(1); }},
      {"cDeclaraciones.ObtenerDetalles ", [&] { d->ObtenerDetalles(1); }},
      {"cDeclaraciones.ImprimirDetalles ", [&] { d->ImprimirDetalles(1, Valor(peticion), false); }},
      {"", [&] { d->EliminarDeclaracion(1); }},
      {"", [&] { d->BorrarTodas(1); }},
  };
  for (const auto& [lugar, llamada] : casos) {
    // Each call has its own try block, so one wrong result does not keep the remaining members
    // from being checked.
    try {
      llamada();
      ADD_FAILURE() << lugar << ": a missing database must be a fault";
    } catch (const Fallo& f) {
      EXPECT_TRUE(f.Descripcion().startsWith(QString(lugar) + "No se encuentra")) << f.what();
    }
  }
}

}  // namespace
