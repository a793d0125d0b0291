// The declared-record store through "Kendrum.cDeclarado", as the program and
// the import use it.
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cDeclarado.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;
using Prueba::BufferValido;
using Prueba::Errores;
using Prueba::Textos;

namespace {

// gtest builds a new fixture for every test, so each one starts from its own databases. Within a
// test, records pass from one store object to the next through those databases, not through the
// objects.
class DeclaradoTest : public ::testing::Test {
 protected:
  // The tests hang their records on these return keys: 7 and 8 tell two returns apart in the list
  // test, 3 serves the delete test. Key 99 is left out on purpose, as the return that does not
  // exist.
  void SetUp() override { bases.CrearDeclaraciones({1, 3, 7, 8}); }

  // The store needs both database paths and the exercise set before use. The default 2014 opens
  // every year gate, so tests that don't care about years get their own-data fields stored as
  // given.
  std::unique_ptr<cDeclarado> Nuevo(int16_t ejercicio = 2014) {
    auto d = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
    d->mdbmod = bases.mod();
    d->mdblec = bases.lec();
    d->EjercicioDestino = ejercicio;
    return d;
  }

  // Saves without checks and answers the new key.
  int32_t Guardar(const Matriz& buffer, int16_t ejercicio = 2014) {
    // The save answers faults, not keys, so the key is asked for afterwards with MaxDeclarado.
    // That works for new records only: after an update the highest key may belong to another
    // record.
    auto d = Nuevo(ejercicio);
    const Valor errores = d->GuardarDeclarado(Valor(buffer), false);
    // EXPECT and not ASSERT, because the fatal macros return without a value and cannot be used in
    // a function that answers one.
    EXPECT_TRUE(Errores(errores).empty());
    return d->MaxDeclarado();
  }

  // The count comes back as text, which is why the tests compare it with "0" or "1" in quotes.
  QString Contar(const QString& tabla) const {
    return bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM ") + tabla);
  }

  Prueba::BasesPrueba bases;
};

TEST_F(DeclaradoTest, SaveWithoutChecksAnswersAnEmptyFaultArrayAndWritesTheRecord) {
  Matriz buffer = BufferValido(QStringLiteral("E"));
  buffer(SlotGuardar::NIF) = Valor("12345678A");  // a check would refuse it
  auto d = Nuevo();
  const Valor errores = d->GuardarDeclarado(Valor(buffer), false);
  // No faults is still a real array, two cells by one, with both cells blank. Callers can
  // therefore index it at once without testing for null.
  const Matriz& m = errores.matriz();
  EXPECT_EQ(m.LBound(1), 0);
  EXPECT_EQ(m.UBound(1), 1);
  EXPECT_EQ(m.LBound(2), 0);
  EXPECT_EQ(m.UBound(2), 0);
  EXPECT_TRUE(m(0, 0).EsVacio());
  EXPECT_TRUE(m(1, 0).EsVacio());
  EXPECT_EQ(Contar("tOperadores"), "1");
  EXPECT_EQ(Contar("tdpfe"), "1");
}

TEST_F(DeclaradoTest, SaveWithChecksThatFindFaultsWritesNothing) {
  Matriz buffer = BufferValido(QStringLiteral("R"));
  buffer(SlotGuardar::NIF) = Valor("12345678A");
  buffer(SlotGuardar::CDTL) = Valor("");
  auto d = Nuevo();
  const Valor errores = d->GuardarDeclarado(Valor(buffer), true);
  // Two slots were spoiled and both faults come back in one answer, so the checks go on after the
  // first one they find.
  EXPECT_EQ(Errores(errores), (std::vector<std::pair<int, int>>{{0, 23}, {6, 64}}));
  // Neither the common row nor the own-data row may appear: a save refused by its checks must
  // leave both tables untouched.
  EXPECT_EQ(Contar("tOperadores"), "0");
  EXPECT_EQ(Contar("tdpfr"), "0");
}

TEST_F(DeclaradoTest, NewRecordKeyComesFromMaxDeclaradoWhileTheBufferKeepsZero) {
  const int32_t primero = Guardar(BufferValido(QStringLiteral("I")));
  const Valor buffer(BufferValido(QStringLiteral("U")));
  auto d = Nuevo();
  // This save runs with the checks on, so the plain valid buffer for book U has to pass them for
  // the key to advance.
  d->GuardarDeclarado(buffer, true);
  EXPECT_EQ(d->MaxDeclarado(), primero + 1);
  // The caller's buffer still says 0, which means a new record. Saving it again would add another
  // record instead of updating this one, so a caller that wants to update must first put the key
  // into the slot.
  EXPECT_EQ(buffer.matriz()(SlotGuardar::CSDO), Valor(int32_t{0}));
}

// An empty table gives the number 0 and not null, so the answer can be used as a key count without
// a special case.
TEST_F(DeclaradoTest, MaxDeclaradoOfAnEmptyTableIsZero) { EXPECT_EQ(Nuevo()->MaxDeclarado(), 0); }

TEST_F(DeclaradoTest, LoadGivesTheEighteenSlotsAsTextInStoredUnits) {
  Matriz buffer = BufferValido(QStringLiteral("E"));
  buffer(SlotGuardar::NREP) = Valor("87654321X");
  buffer(SlotGuardar::PAIS) = Valor("FR");
  buffer(SlotGuardar::CNIPR) = Valor("3");  // text, as the import passes it
  buffer(SlotGuardar::NIFDPR) = Valor("FR-99");
  buffer(SlotGuardar::CDO) = Valor("B");
  buffer(SlotGuardar::FDO) = Valor("20140120");
  buffer(SlotGuardar::TIPOIMP) = Valor(1650.0);  // 16.5 %
  buffer(SlotGuardar::BIMP) = Valor(123456.0);   // 1,234.56
  // The fraction is dropped before storing: 20370.2 loads back as "20370".
  buffer(SlotGuardar::CUOTA) = Valor(20370.2);   // a binary fraction is rounded off
  buffer(SlotGuardar::IMPTF) = Valor("-143826");
  buffer(SlotGuardar::BASEIMPCOSTE) = Valor(int32_t{5});
  buffer(SlotGuardar::NODEREG) = Valor("R7");
  const int32_t csdo = Guardar(buffer);

  // A fresh object does the load, so the values can only come from the database and not from
  // anything the saving object still holds.
  const Valor fila = Nuevo()->CargarDeclarado(csdo);
  EXPECT_EQ(Textos(fila), (QStringList{"12345678Z", "87654321X", "EMPRESA DECLARADA", "FR", "3",
                                       "FR-99", "E", "B", "20140115", "20140120", "1650", "123456",
                                       "20370", "-143826", "5", "F-1", "R7", ""}));
  // The text helper shows a blank cell and an empty text alike, as "". This separate check pins
  // the last of the 18 slots, index 17, as truly blank.
  EXPECT_TRUE(fila.matriz()(17).EsVacio());
  // The rate stays in hundredths of a percent in the table: 1650 goes in and 1650 is stored, with
  // no scaling on the way.
  EXPECT_EQ(bases.ConsultarMod("SELECT TIPOIMP FROM tOperadores"), "1650");
}

TEST_F(DeclaradoTest, ListGivesTheReturnsRecordsInKeyOrder) {
  Matriz a = BufferValido(QStringLiteral("E"), 7);
  Matriz otra = BufferValido(QStringLiteral("R"), 8);
  Matriz b = BufferValido(QStringLiteral("U"), 7);
  b(SlotGuardar::IMPTF) = Valor(500.0);
  const int32_t ka = Guardar(a);
  // A record of return 8 is saved between the two of return 7, so a list that forgot to filter by
  // return would show a third row.
  Guardar(otra);
  const int32_t kb = Guardar(b);

  const Valor tabla = Nuevo()->ObtenerDeclarados(7);
  const Matriz& m = tabla.matriz();
  // The first dimension runs over the columns, 0 to 6, and the second over the rows. Row 0 is left
  // blank, so two records give an upper bound of 2 and the data start at row 1.
  ASSERT_EQ(m.UBound(1), 6);
  ASSERT_EQ(m.UBound(2), 2);
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(m(k, 0).EsVacio());
  const QString fila1[] = {
      QString::number(ka), "12345678Z", "EMPRESA DECLARADA", "E", "", "121000"};
  const QString fila2[] = {QString::number(kb), "", "EMPRESA DECLARADA", "U", "", "500"};
  // The cells are compared with text values, keys and amounts included: the list hands out
  // everything as text, so 500.0 appears as "500".
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(m(k, 1), Valor(fila1[k])) << k;
    EXPECT_EQ(m(k, 2), Valor(fila2[k])) << k;
  }
  // Column 6 is blank in data rows too. It is checked apart from the loop because blank is not the
  // same as an empty text.
  EXPECT_TRUE(m(6, 1).EsVacio());
}

TEST_F(DeclaradoTest, ListOfAReturnWithoutRecordsAndLoadOfAnUnknownKeyAreNull) {
  // Return 7 exists but has no records, while 99 does not exist at all. Both answer null and not
  // an empty table, so callers must test for null before they ask for the matrix.
  auto d = Nuevo();
  EXPECT_TRUE(d->ObtenerDeclarados(7).EsNulo());
  // Keys without a row (those another copy of the program deleted) are no
  // fault either.
  EXPECT_TRUE(d->ObtenerDeclarados(99).EsNulo());
  EXPECT_TRUE(d->CargarDeclarado(99).EsNulo());
  EXPECT_TRUE(d->CargarDpfe(99).EsNulo());
}

TEST_F(DeclaradoTest, EachBookLoadsItsOwnDataInTheLoadOrder) {
  // The books used here are F, S and J where other tests use E, R and I. Each pair shares one
  // own-data table, so F is loaded with CargarDpfe just as E is.
  Matriz e = BufferValido(QStringLiteral("F"));
  namespace FE = SlotGuardarFE;
  e(FE::NOFAC) = Valor(int32_t{3});
  e(FE::NOREG) = Valor(int32_t{2});
  e(FE::IIA) = Valor("A1-A3");
  e(FE::IFR) = Valor("F-0");
  e(FE::TRE) = Valor(int32_t{520});
  e(FE::CRE) = Valor(-5200.0);
  e(FE::SDI) = Valor(int32_t{1});
  e(FE::REFCAT) = Valor("1234567AB1234C0001XY");
  e(FE::IPM) = Valor(150000.0);
  e(FE::EJERMET) = Valor(int32_t{2013});
  e(FE::IPPTDI) = Valor(7000.0);
  e(FE::FMC) = Valor(int32_t{20140301});
  e(FE::IC) = Valor(-300.0);
  e(FE::MC) = Valor("C");
  e(FE::MC_CC) = Valor("ES7620770024003102575766");
  e(FE::MAR) = Valor("S");
  Matriz r = BufferValido(QStringLiteral("S"));
  namespace FR = SlotGuardarFR;
  r(FR::NOFAC) = Valor("123456789012345678");  // 18 digits do not fit 32 bits
  r(FR::IIA) = Valor("R1");
  r(FR::CD) = Valor(-21000.0);
  r(FR::FMP) = Valor(int32_t{20140302});
  r(FR::IP) = Valor(1000.0);
  r(FR::MP) = Valor("T");
  r(FR::MP_CC) = Valor("CUENTA");
  r(FR::MAR) = Valor("S");
  Matriz i = BufferValido(QStringLiteral("J"));
  namespace BI = SlotGuardarBI;
  i(BI::PAD) = Valor(int32_t{100});
  i(BI::RAD) = Valor(-150.0);
  i(BI::IDE) = Valor("ENTREGA");
  i(BI::RADE) = Valor(-1.0);
  Matriz u = BufferValido(QStringLiteral("U"));
  namespace DOI = SlotGuardarDOI;
  u(DOI::CD) = Valor("R");
  u(DOI::PDE) = Valor(int32_t{30});
  u(DOI::OFOD) = Valor("OTRAS");

  // All four records take their keys from the common table, so no key repeats between books. That
  // is what lets the last checks ask one book's load for another book's key and expect null.
  const int32_t ke = Guardar(e), kr = Guardar(r), ki = Guardar(i), ku = Guardar(u);
  auto d = Nuevo();
  // The load has its own cell order: MC and MC_CC fill cells 11 and 12, ahead of FMC and IC in 13
  // and 14. Cell 16 is the blank one at the end.
  EXPECT_EQ(
      Textos(d->CargarDpfe(ke)),
      (QStringList{"3", "2", "A1-A3", "F-0", "520", "-5200", "1", "1234567AB1234C0001XY", "150000",
                   "2013", "7000", "C", "ES7620770024003102575766", "20140301", "-300", "S", ""}));
  EXPECT_EQ(Textos(d->CargarDpfr(kr)), (QStringList{"123456789012345678", "1", "R1", "-21000", "T",
                                                    "CUENTA", "20140302", "1000", "S", ""}));
  EXPECT_EQ(Textos(d->CargarDpbi(ki)),
            (QStringList{"100", "-150", "ENTREGA", "-1", "20140101", "BIEN-1", ""}));
  EXPECT_EQ(Textos(d->CargarDpdoi(ku)),
            (QStringList{"A", "R", "DE", "30", "MAQUINARIA", "HAUPTSTRASSE 1", "BERLIN", "10115",
                         "OTRAS", ""}));
  // Each load reads its own table only.
  EXPECT_TRUE(d->CargarDpfr(ke).EsNulo());
  EXPECT_TRUE(d->CargarDpdoi(ki).EsNulo());
}

TEST_F(DeclaradoTest, DeleteRemovesTheRecordAndItsOwnDataOnly) {
  const int32_t borrar = Guardar(BufferValido(QStringLiteral("E"), 3));
  const int32_t quedar = Guardar(BufferValido(QStringLiteral("E"), 3));
  Nuevo()->EliminarDeclarado(borrar, 3);
  // group_concat joins the surviving keys into one text, so a single comparison shows both that
  // the right record went and that the other stayed. Two survivors would read like "1,2".
  EXPECT_EQ(bases.ConsultarMod("SELECT group_concat(CSDO) FROM tOperadores"),
            QString::number(quedar));
  EXPECT_EQ(bases.ConsultarMod("SELECT group_concat(CSDO) FROM tdpfe"), QString::number(quedar));
}

TEST_F(DeclaradoTest, AnApostropheIsStoredAsAnAcuteAccentAndComesBack) {
  Matriz buffer = BufferValido(QStringLiteral("E"));
  buffer(SlotGuardar::NOMBRE) = Valor("O'NEILL D'ARCY");
  buffer(SlotGuardar::IDFACTURA) = Valor("F'1");
  buffer(SlotGuardarFE::IIA) = Valor("A'B");
  const int32_t csdo = Guardar(buffer);
  // The tables are read directly here, since the store's own loads turn the accent back and would
  // hide what was really written.
  EXPECT_EQ(bases.ConsultarMod("SELECT NOMBRE FROM tOperadores"),
            QString::fromUtf8("O´NEILL D´ARCY"));
  EXPECT_EQ(bases.ConsultarMod("SELECT IIA FROM tdpfe"), QString::fromUtf8("A´B"));
  auto d = Nuevo();
  const QStringList fila = Textos(d->CargarDeclarado(csdo));
  EXPECT_EQ(fila[SlotCargar::NOMBRE], "O'NEILL D'ARCY");
  EXPECT_EQ(fila[SlotCargar::IDFACTURA], "F'1");
  // The list has its own way of reading names, so the return to an apostrophe is checked there as
  // well as in the two loads. Column 2 holds the name, row 1 the only record.
  EXPECT_EQ(d->ObtenerDeclarados(1).matriz()(2, 1), Valor("O'NEILL D'ARCY"));
  EXPECT_EQ(Textos(d->CargarDpfe(csdo))[SlotCargarFE::IIA], "A'B");
}

TEST_F(DeclaradoTest, UpdateRewritesTheRecordAndMovesItsOwnDataToTheNewBook) {
  Matriz buffer = BufferValido(QStringLiteral("E"));
  const int32_t csdo = Guardar(buffer);
  Matriz cambio = BufferValido(QStringLiteral("R"));
  // A key other than 0 in this slot turns the save into an update of that record.
  cambio(SlotGuardar::CSDO) = Valor(csdo);
  cambio(SlotGuardar::NOMBRE) = Valor("OTRO NOMBRE");
  const Valor errores = Nuevo()->GuardarDeclarado(Valor(cambio), true);
  EXPECT_TRUE(Errores(errores).empty());
  EXPECT_EQ(Contar("tOperadores"), "1");
  // The old book's row must go when the book changes from E to R. If it stayed, the same key would
  // have own data in two tables.
  EXPECT_EQ(Contar("tdpfe"), "0");
  EXPECT_EQ(bases.ConsultarMod("SELECT CSDO FROM tdpfr"), QString::number(csdo));
  const QStringList fila = Textos(Nuevo()->CargarDeclarado(csdo));
  EXPECT_EQ(fila[SlotCargar::NOMBRE], "OTRO NOMBRE");
  EXPECT_EQ(fila[SlotCargar::CDTL], "R");
}

TEST_F(DeclaradoTest, ABookOutsideTheFourLosesItsOwnDataAndGetsNone) {
  // The lower-case "e" is in the list because the book is matched by exact case: it does not count
  // as E.
  for (const char* libro : {"e", "", "X"}) {
    const int32_t csdo = Guardar(BufferValido(QStringLiteral("E")));
    Matriz cambio = BufferValido(QStringLiteral("E"));
    cambio(SlotGuardar::CSDO) = Valor(csdo);
    cambio(SlotGuardar::CDTL) = Valor(libro);
    // The checks are off because an empty book is one of the faults they report, and the save
    // would then stop before touching the tables.
    Nuevo()->GuardarDeclarado(Valor(cambio), false);
    // Records from earlier turns stay in the common table, so the count is limited to the key of
    // this turn.
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      EXPECT_EQ(bases.ConsultarMod(
                    QStringLiteral("SELECT count(*) FROM %1 WHERE CSDO = %2").arg(tabla).arg(csdo)),
                "0")
          << libro << " " << tabla;
  }
}

TEST_F(DeclaradoTest, UpdatingARecordThatNoLongerExistsIsAFaultAndWritesNothing) {
  const int32_t csdo = Guardar(BufferValido(QStringLiteral("E")));
  // The delete stands for another user removing the record between the load and the save.
  Nuevo()->EliminarDeclarado(csdo, 1);
  Matriz cambio = BufferValido(QStringLiteral("R"));
  cambio(SlotGuardar::CSDO) = Valor(csdo);
  try {
    Nuevo()->GuardarDeclarado(Valor(cambio), false);
    FAIL() << "an update of a vanished record must fail";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.Tabla(), "tOperadores");
  }
  // The update must not fall back to an insert, and the new book's row must not be written without
  // its common row. Hence all three tables are expected empty.
  for (const char* tabla : {"tOperadores", "tdpfe", "tdpfr"}) EXPECT_EQ(Contar(tabla), "0");
}

TEST_F(DeclaradoTest, ASlotThatDoesNotConvertStopsTheSaveBeforeAnyDatabaseIsOpened) {
  Matriz buffer = BufferValido(QStringLiteral("E"));
  buffer(SlotGuardar::BIMP) = Valor("MIL");
  auto d = Nuevo();
  // The path leads nowhere, so opening it would raise a fault of its own. Getting the type fault
  // instead proves that the slots are converted first.
  d->mdbmod = bases.Ruta("no-existe.mdb");
  try {
    d->GuardarDeclarado(Valor(buffer), false);
    FAIL() << "the save must stop at the conversion";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloTipo);
  }
}

TEST_F(DeclaradoTest, AFaultBetweenTheCommonRowAndTheOwnDataLeavesTheDatabaseAsItWas) {
  const int32_t csdo = Guardar(BufferValido(QStringLiteral("E")));
  const QString antes = bases.ConsultarMod("SELECT NOMBRE || '/' || CDTL FROM tOperadores");
  // The trigger lets the common row through and fails the own-data row of books R and S, which
  // puts the fault exactly between the two writes.
  bases.EjecutarMod(
      "CREATE TRIGGER falla BEFORE INSERT ON tdpfr BEGIN SELECT RAISE(ABORT, 'forzado'); END");

  Matriz nuevo = BufferValido(QStringLiteral("R"));
  Matriz cambio = BufferValido(QStringLiteral("S"));
  cambio(SlotGuardar::CSDO) = Valor(csdo);
  cambio(SlotGuardar::NOMBRE) = Valor("CAMBIADO");
  // The first buffer has key 0 and tests the undoing of an insert; the second carries a key and
  // tests the undoing of an update that also changes the book from E to S.
  for (Matriz* b : {&nuevo, &cambio})
    EXPECT_THROW(Nuevo()->GuardarDeclarado(Valor(*b), false), Fallo);

  EXPECT_EQ(Contar("tOperadores"), "1");
  EXPECT_EQ(bases.ConsultarMod("SELECT NOMBRE || '/' || CDTL FROM tOperadores"), antes);
  // The E data must still be there although the update was moving the record to another table.
  EXPECT_EQ(bases.ConsultarMod("SELECT CSDO FROM tdpfe"), QString::number(csdo));
  // The store goes on working; the keys of the undone saves were never given.
  EXPECT_EQ(Guardar(BufferValido(QStringLiteral("E"))), csdo + 1);
}

// Inside a run a new record has no savepoint of its own: the save deletes the
// common row again by hand; an update keeps its savepoint.
TEST_F(DeclaradoTest, InsideAnOuterTransactionAFailedSaveUndoesOnlyItself) {
  const int32_t csdo = Guardar(BufferValido(QStringLiteral("E")));
  bases.EjecutarMod(
      "CREATE TRIGGER falla BEFORE INSERT ON tdpfr BEGIN SELECT RAISE(ABORT, 'forzado'); END");
  // The run and the store share this global connection. It has to point at the same database
  // before the transaction opens, or the saves would not take part in it.
  cConexionDAO& conexion = ConexionGlobal();
  conexion.mdb(bd718mod);
  conexion.InicializaBD(bases.mod());
  {
    cConexionDAO::Transaccion ejecucion(conexion);
    Guardar(BufferValido(QStringLiteral("F")));
    Matriz cambio = BufferValido(QStringLiteral("S"));
    cambio(SlotGuardar::CSDO) = Valor(csdo);
    // R is a new record and S an update of the first one, so both ways of undoing are used while
    // the outer transaction stays open.
    for (const Matriz& b : {BufferValido(QStringLiteral("R")), cambio})
      EXPECT_THROW(Nuevo()->GuardarDeclarado(Valor(b), false), Fallo);
    // A save after the two failures shows that the transaction is still usable and that its
    // confirmation keeps the good work.
    Guardar(BufferValido(QStringLiteral("I")));
    ejecucion.Confirmar();
  }
  EXPECT_EQ(bases.ConsultarMod("SELECT group_concat(CDTL, '') FROM tOperadores"), "EFI");
  EXPECT_EQ(Contar("tdpfe"), "2");
  EXPECT_EQ(Contar("tdpfr"), "0");
  EXPECT_EQ(Contar("tdpbi"), "1");
}

TEST_F(DeclaradoTest, InsideAnOuterTransactionASaveThatCannotUndoItselfDoomsTheTransaction) {
  const int32_t csdo = Guardar(BufferValido(QStringLiteral("E")));
  bases.EjecutarMod(
      "CREATE TRIGGER falla BEFORE INSERT ON tdpfr BEGIN SELECT RAISE(ABORT, 'forzado'); END");
  // A failed new record undoes itself by deleting its common row, and this second trigger forbids
  // just that. The save then has no way to leave the transaction as it found it.
  bases.EjecutarMod(
      "CREATE TRIGGER noborra BEFORE DELETE ON tOperadores BEGIN SELECT RAISE(ABORT, 'no'); END");
  cConexionDAO& conexion = ConexionGlobal();
  conexion.mdb(bd718mod);
  conexion.InicializaBD(bases.mod());
  {
    cConexionDAO::Transaccion ejecucion(conexion);
    Guardar(BufferValido(QStringLiteral("I")));
    EXPECT_THROW(Nuevo()->GuardarDeclarado(Valor(BufferValido(QStringLiteral("R"))), false), Fallo);
    EXPECT_THROW(ejecucion.Confirmar(), Fallo);
  }
  // Nothing of the transaction stays, and the next save commits as usual.
  EXPECT_EQ(bases.ConsultarMod("SELECT group_concat(CSDO) FROM tOperadores"),
            QString::number(csdo));
  EXPECT_EQ(Contar("tdpbi"), "0");
  // The connection must not stay marked as doomed once the transaction object is gone, so an
  // ordinary save has to reach the table again.
  Guardar(BufferValido(QStringLiteral("U")));
  EXPECT_EQ(bases.ConsultarMod("SELECT group_concat(CDTL, '') FROM tOperadores"), "EU");
}

// Own-data fields of exercises 2012 and 2014 are stored blank for a return of
// an earlier exercise, whatever their slots hold.
TEST_F(DeclaradoTest, YearGatesBlankTheGatedColumns) {
  Matriz e = BufferValido(QStringLiteral("E"));
  namespace FE = SlotGuardarFE;
  e(FE::SDI) = Valor(int32_t{2});
  e(FE::REFCAT) = Valor("REF");
  e(FE::IPM) = Valor(100.0);
  e(FE::EJERMET) = Valor(int32_t{2012});
  e(FE::IPPTDI) = Valor(200.0);
  e(FE::FMC) = Valor(int32_t{20140101});
  e(FE::IC) = Valor(300.0);
  e(FE::MC) = Valor("C");
  e(FE::MC_CC) = Valor("CC");
  e(FE::MAR) = Valor("S");
  Matriz r = BufferValido(QStringLiteral("S"));
  namespace FR = SlotGuardarFR;
  r(FR::FMP) = Valor(int32_t{20140101});
  r(FR::IP) = Valor(400.0);
  r(FR::MP) = Valor("T");
  r(FR::MP_CC) = Valor("CP");
  r(FR::MAR) = Valor("S");
  // Cells 6 to 15 of the issued-invoice load, 4 to 8 of the received one.
  const QStringList fe2012 = {"2", "REF", "100", "2012", "200"};
  // Blank depends on the column: numbers are stored as 0 and texts as empty, so a gated field does
  // not come back as null.
  const QStringList feBlanco2012 = {"0", "", "0", "0", "0"};
  const QStringList fe2014 = {"C", "CC", "20140101", "300", "S"};
  const QStringList feBlanco2014 = {"", "", "0", "0", ""};
  const QStringList fr2014 = {"T", "CP", "20140101", "400", "S"};
  const QStringList frBlanco2014 = {"", "", "0", "0", ""};
  struct Caso {
    int16_t ejercicio;
    QStringList fe;
    QStringList fr;
  } casos[] = {
      {0, feBlanco2012 + feBlanco2014, frBlanco2014},  // the caller never set the year
      {2011, feBlanco2012 + feBlanco2014, frBlanco2014},
      {2012, fe2012 + feBlanco2014, frBlanco2014},
      {2013, fe2012 + feBlanco2014, frBlanco2014},
      {2014, fe2012 + fe2014, fr2014},
      {2017, fe2012 + fe2014, fr2014},
  };
  for (const Caso& c : casos) {
    auto d = Nuevo(c.ejercicio);
    d->GuardarDeclarado(Valor(e), false);
    // The key must be read before the next save, since MaxDeclarado would then answer the key of
    // the received invoice.
    const int32_t ke = d->MaxDeclarado();
    d->GuardarDeclarado(Valor(r), false);
    const int32_t kr = d->MaxDeclarado();
    // Ten cells from cell 6: five gated by 2012, then five gated by 2014. Exercise 2013 thus gives
    // "2", "REF", "100", "2012", "200" followed by the blank forms of the other five.
    EXPECT_EQ(Textos(d->CargarDpfe(ke)).mid(6, 10), c.fe) << c.ejercicio;
    EXPECT_EQ(Textos(d->CargarDpfr(kr)).mid(4, 5), c.fr) << c.ejercicio;
    // The ungated fields are kept in every year.
    EXPECT_EQ(Textos(d->CargarDpfe(ke)).mid(0, 2), (QStringList{"1", "1"})) << c.ejercicio;
  }
}

TEST_F(DeclaradoTest, GatedSlotsAreNotReadBelowTheirYear) {
  Matriz e = BufferValido(QStringLiteral("E"));
  e(SlotGuardarFE::IPM) = Valor("NO ES UN NUMERO");
  e(SlotGuardarFE::FMC) = Valor("TAMPOCO");
  // IPM is gated by 2012 and FMC by 2014, so for 2011 neither text is converted and the save goes
  // through.
  Nuevo(2011)->GuardarDeclarado(Valor(e), false);
  EXPECT_EQ(Contar("tdpfe"), "1");
  // For 2012 the IPM slot is read and its text stops the save. FMC is still below its year and
  // cannot be the cause.
  EXPECT_THROW(Nuevo(2012)->GuardarDeclarado(Valor(e), false), Fallo);
}

TEST_F(DeclaradoTest, FaultsOfTheLoadsCarryTheFacadeAndTheTableLocations) {
  bases.EjecutarMod("DROP TABLE tdpfe");
  try {
    Nuevo()->CargarDpfe(1);
    FAIL();
  } catch (const Fallo& f) {
    // Each layer puts its own location in front of the description, the outer one first. The
    // spelling "cdeclarado" with a small d is part of the expected text.
    EXPECT_TRUE(f.Descripcion().startsWith("cdeclarado.CargarDpfe cTDpfe.CargarDatos "))
        << f.Descripcion().toStdString();
  }
  auto d = Nuevo();
  d->mdbmod = bases.Ruta("no-existe.mdb");
  try {
    d->ObtenerDeclarados(1);
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cdeclarado.ObtenerDeclarados "));
  }
  d->mdblec = bases.Ruta("no-existe.mdb");
  try {
    d->comprobarFechaDeIngreso("20140101", "DE");
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cdeclarado.comprobarFechaDeIngreso "));
  }
}

TEST_F(DeclaradoTest, EntryDateOfAMemberState) {
  // The answer is true from the entry date on, that day included. False covers three cases a
  // caller cannot tell apart: a date too early, a country without a row, and a row without a
  // member code.
  auto d = Nuevo();
  struct Caso {
    const char* fecha;
    const char* pais;
    bool esperado;
  } casos[] = {
      {"20130701", "HR", true},   // joined that very day
      {"20130630", "HR", false},  // the day before
      {"20140101", "EL", true},
      {"20140101", "XI", false},  // no member row: no entry date
      {"20140101", "", false},
      {"20140101", "ES", false},  // a row without a member code is not a member
  };
  for (const Caso& c : casos)
    EXPECT_EQ(d->comprobarFechaDeIngreso(c.fecha, c.pais), c.esperado) << c.fecha << c.pais;
}

}  // namespace
