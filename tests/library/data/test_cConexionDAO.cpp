/*
 * Exercises the database connection, its recordsets, prepared statements and nested transactions
 * against SQLite files made in temporary directories, and then the registry that creates objects
 * by name. Most tests share a fixture that writes a one-row table through Qt's SQL classes and
 * reopens the file through ConexionGlobal(). That connection is shared between tests, so the mode
 * is set with mdb() before InicializaBD() opens a file, and the fixture closes its file by path
 * afterwards. Separate tests cover files that are missing, are not databases, or are locked by a
 * second connection.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

#include "library/data/Comillas.h"
#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/Sentencia.h"
#include "library/data/cConexionDAO.h"

using namespace Kendrum;

namespace {

// A small database made for these tests.
class ConexionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ruta = dir.filePath("prueba.mdb");
    {
      // Qt wants every QSqlDatabase and QSqlQuery of a connection destroyed before
      // removeDatabase(), hence the inner block. Closing here also leaves the file free for the
      // connection under test.
      QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", "fixture");
      base.setDatabaseName(ruta);
      ASSERT_TRUE(base.open());
      QSqlQuery q(base);
      ASSERT_TRUE(q.exec("CREATE TABLE t (a TEXT, b NUMERIC, c TEXT)"));
      // The name holds an acute accent, not an apostrophe, and c is null; later tests depend on
      // both, and on this being the only row.
      ASSERT_TRUE(q.exec(QString::fromUtf8("INSERT INTO t VALUES ('O´Brien', 100000, NULL)")));
      base.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    ConexionGlobal().mdb(bd718mod);
    ConexionGlobal().InicializaBD(ruta);
  }
  // Runs before `dir` is destroyed, so the file is already closed when the temporary directory is
  // deleted.
  void TearDown() override { cConexionDAO::CerrarArchivo(ruta); }

  // Runs a query and returns its whole result as one value: a matrix indexed (column, row) in
  // table mode, one indexed by column in row mode, or Null when there are no rows. The recordset
  // is closed before returning, so the checks work on the array alone.
  Valor Consulta(const QString& sql, int modo) {
    auto rs = ConexionGlobal().openRecordset(sql);
    Valor v = General::RecordsetAArray(*rs, modo);
    rs->Close();
    return v;
  }

  QTemporaryDir dir;
  QString ruta;
};

TEST_F(ConexionTest, TableOfOneRowHasTheStatedBounds) {
  // Three columns and one row give bounds 0 to 3 and 0 to 1. Row 0 stays empty, so the first
  // record is at row 1, and there is one spare empty column after the last field.
  const Valor v = Consulta("SELECT a, b, c FROM t", General::kModoTabla);
  const Matriz& m = v.matriz();
  EXPECT_EQ(m.LBound(1), 0);
  EXPECT_EQ(m.UBound(1), 3);
  EXPECT_EQ(m.LBound(2), 0);
  EXPECT_EQ(m.UBound(2), 1);
  EXPECT_EQ(m(0, 1), Valor(QString("O'Brien"))) << "acute accents come back as apostrophes";
  EXPECT_EQ(m(1, 1), Valor(QString("100000")));
  EXPECT_EQ(m(2, 1), Valor(QString())) << "a null column arrives as empty text";
  for (int k = 0; k <= 3; ++k) EXPECT_TRUE(m(k, 0).EsVacio());
  EXPECT_TRUE(m(3, 1).EsVacio());
}

TEST_F(ConexionTest, RowModeAndNoRows) {
  const Valor fila = Consulta("SELECT a, b, c FROM t", General::kModoFila);
  // The spare last column is present here too, but there is no empty leading row: the fields start
  // at index 0 of the single dimension.
  EXPECT_EQ(fila.matriz().UBound(), 3);
  EXPECT_EQ(fila.matriz()(1), Valor(QString("100000")));
  EXPECT_TRUE(fila.matriz()(3).EsVacio());
  EXPECT_TRUE(Consulta("SELECT a FROM t WHERE 0", General::kModoFila).EsNulo());
  EXPECT_TRUE(Consulta("SELECT a FROM t WHERE 0", General::kModoTabla).EsNulo());
}

TEST_F(ConexionTest, ManyRowsKeepTheirOrder) {
  cConexionDAO& c = ConexionGlobal();
  for (int i = 0; i < 5; ++i)
    c.execute("INSERT INTO t VALUES (?, ?, ?)", 0, {QString("r%1").arg(i), i, "x"});
  const Valor v = Consulta("SELECT a FROM t ORDER BY rowid", General::kModoTabla);
  // The fixture's row plus five inserted ones make six, and records start at row 1, so the last
  // insert (i = 4) is at row 6.
  EXPECT_EQ(v.matriz().UBound(2), 6);
  EXPECT_EQ(v.matriz()(0, 6), Valor(QString("r4")));
}

TEST_F(ConexionTest, ValuesAreBoundNeverSpliced) {
  cConexionDAO& c = ConexionGlobal();
  const QString raro = "x'); DROP TABLE t; --";
  // Joined into the SQL, the apostrophe in this text would end the literal early. Bound as a
  // parameter it is only data, and it must read back unchanged after QuitarComillas.
  c.execute("INSERT INTO t (a) VALUES (?)", 0, {General::QuitarComillas(raro)});
  // The insert leaves b null while the fixture's row has 100000 there, so this condition selects
  // just the new row.
  const Valor v = Consulta("SELECT a FROM t WHERE b IS NULL", General::kModoFila);
  EXPECT_EQ(v.matriz()(0), Valor(raro));
}

TEST_F(ConexionTest, EachTypeIsBoundAsItsStorageClass) {
  cConexionDAO& c = ConexionGlobal();
  struct Caso {
    QVariant valor;
    const char* tipo;
    QString texto;
  };
  // 5000000000 does not fit in 32 bits, true is bound as 1 and not as the -1 that CLng gives, and
  // an empty text must stay text instead of turning into null.
  const Caso casos[] = {
      {QVariant(int{-7}), "integer", "-7"},
      {QVariant(qlonglong{5000000000}), "integer", "5000000000"},
      {QVariant(true), "integer", "1"},
      {QVariant(2.5), "real", "2.5"},
      {QVariant(QString::fromUtf8("Ñandú")), "text", QString::fromUtf8("Ñandú")},
      {QVariant(QString("largo largo largo")), "text", "largo largo largo"},
      {QVariant(QString("corto")), "text", "corto"},  // in the room the longer text left
      {QVariant(QString("")), "text", ""},
      {QVariant(), "null", ""},
  };
  for (const Caso& caso : casos) {
    // Both uses of ?1 refer to the one bound value: typeof shows its storage class, and ifnull
    // lets the null case be compared as empty text.
    auto rs = c.openRecordset("SELECT typeof(?1), ifnull(?1, '')", 0, {caso.valor});
    const Valor fila = General::RecordsetAArray(*rs, General::kModoFila);
    rs->Close();
    EXPECT_EQ(fila.matriz()(0).Texto().toStdString(), caso.tipo) << caso.texto.toStdString();
    EXPECT_EQ(fila.matriz()(1).Texto().toStdString(), caso.texto.toStdString());
  }
}

// A statement run row after row with typed bindings keeps a value equal to
// the last one bound: every row still gets exactly its own values, whatever
// changed from the row before, and after the generic Enlazar bound others.
TEST_F(ConexionTest, TypedBindingsGiveEachRowItsOwnValues) {
  cConexionDAO& c = ConexionGlobal();
  // Removes the fixture's row, so that row n of the result is the nth insert of this test.
  c.execute("DELETE FROM t");
  const QString sql = "INSERT INTO t (a, b, c) VALUES (?, ?, ?)";
  struct Fila {
    QString a;
    bool real;  // b bound as a real, else as a whole number
    double b;
    QString c;
  };
  // The reals have a fraction on purpose: column b is NUMERIC, and SQLite would store a real such
  // as 2.0 there as an integer, hiding which binding was used.
  const Fila filas[] = {
      {"uno", false, 1, "x"},
      {"uno", false, 1, "x"},                       // all three equal
      {"unO", false, 1, "x"},                       // a text of the same length
      {"unO", true, 1.5, ""},                       // to a real, to empty
      {"unO", true, 1.5, ""},                       //
      {"", true, 2.5, "y"},                         // empty and back
      {"O'Brien", false, 7, "y"},                   // an apostrophe
      {"O'Brien", false, 7, "y"},                   //
      {QString::fromUtf8("Ñandú"), false, 7, "y"},  // beyond ASCII
      {QString::fromUtf8("Ñandú"), false, 8, "zz"},
  };
  for (const Fila& f : filas) {
    const std::shared_ptr<Sentencia> s = c.Preparada(sql);
    // Positions in these bindings start at 0, unlike SQLite's own ?1 numbering.
    s->EnlazarTextoGuardado(0, f.a);
    if (f.real)
      s->EnlazarReal(1, f.b);
    else
      s->EnlazarEntero(1, static_cast<int64_t>(f.b));
    s->EnlazarTextoGuardado(2, f.c);
    s->Paso();
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this must
    // come before the next row binds its values.
    s->Reiniciar();
  }
  // The generic way binds others; the typed row after it must not keep them.
  c.execute(sql, 0, {"otro", 99, "w"});
  {
    // These values repeat filas[9], the last typed row before the generic call. If the statement
    // still compared against that row, it would skip the bindings and insert 'otro', 99 and 'w' a
    // second time.
    const std::shared_ptr<Sentencia> s = c.Preparada(sql);
    s->EnlazarTextoGuardado(0, filas[9].a);
    s->EnlazarEntero(1, 8);
    s->EnlazarTextoGuardado(2, filas[9].c);
    s->Paso();
    s->Reiniciar();
  }
  const Valor v = Consulta("SELECT a, b, typeof(b), c FROM t ORDER BY rowid", General::kModoTabla);
  const Matriz& m = v.matriz();
  // Ten typed rows, one generic row and one more typed row.
  ASSERT_EQ(m.UBound(2), 12);
  const auto comprobar = [&](int fila, const QString& a, const QString& b, const char* tipo,
                             const QString& cc) {
    EXPECT_EQ(m(0, fila), Valor(a)) << fila;
    EXPECT_EQ(m(1, fila), Valor(b)) << fila;
    EXPECT_EQ(m(2, fila), Valor(QString(tipo))) << fila;
    EXPECT_EQ(m(3, fila), Valor(cc)) << fila;
  };
  // Values of b as text, in the order of `filas`; typeof(b) separately tells whole numbers from
  // reals.
  const char* numeros[] = {"1", "1", "1", "1.5", "1.5", "2.5", "7", "7", "7", "8"};
  for (int i = 0; i < 10; ++i)
    comprobar(i + 1, filas[i].a, numeros[i], filas[i].real ? "real" : "integer", filas[i].c);
  comprobar(11, "otro", "99", "integer", "w");
  comprobar(12, filas[9].a, "8", "integer", filas[9].c);
}

// The raw readings of a column give the same values whether the rows are
// read as the query yields them or after the recordset kept them in memory.
TEST_F(ConexionTest, RawReadingsAgreeStreamedAndKeptInMemory) {
  auto& c = ConexionGlobal();
  c.execute("INSERT INTO t VALUES ('', 12.5, 'Ñandú')");
  auto rs = c.openRecordset("SELECT a, b, c FROM t ORDER BY rowid");
  struct Fila {
    QByteArray a, c;
    int64_t entero;
    double real;
    bool operator==(const Fila&) const = default;
  };
  // Reads from the current row onwards and leaves the recordset past the last one, so a second
  // call needs MoveFirst() before it.
  const auto leer = [&rs] {
    std::vector<Fila> filas;
    for (; !rs->EsFin(); rs->MoveNext())
      filas.push_back({rs->Utf8Campo(0).toByteArray(), rs->Utf8Campo(2).toByteArray(),
                       rs->EnteroCampo(1), rs->RealCampo(1)});
    return filas;
  };
  const std::vector<Fila> enCurso = leer();
  ASSERT_EQ(enCurso.size(), 2u);
  // The raw bytes keep the acute accent as stored, whereas the array built by Consulta has an
  // apostrophe in its place.
  EXPECT_EQ(enCurso[0].a, QString::fromUtf8("O´Brien").toUtf8());
  EXPECT_TRUE(enCurso[0].c.isEmpty()) << "null reads as empty";
  EXPECT_EQ(enCurso[0].entero, 100000);
  EXPECT_EQ(enCurso[1].real, 12.5);
  EXPECT_EQ(enCurso[1].c, QString::fromUtf8("Ñandú").toUtf8());
  // Going back after the rows have run out requires them to be kept in memory; the second pass
  // must match the first field by field.
  rs->MoveLast();
  rs->MoveFirst();
  EXPECT_EQ(leer(), enCurso);
  // The second pass has just left the recordset at its end, so there is no current row to read.
  EXPECT_THROW(rs->Utf8Campo(0), Fallo) << "past the last row";
  rs->Close();
}

TEST_F(ConexionTest, CerrarFinishesOpenRecordsets) {
  cConexionDAO& c = ConexionGlobal();
  auto uno = c.openRecordset("SELECT a FROM t");
  auto dos = c.openRecordset("SELECT b FROM t");
  EXPECT_TRUE(uno->Abierto());
  // Closing the connection also closes recordsets that callers still hold; the objects stay valid
  // and can be asked whether they are open.
  c.Cerrar();
  EXPECT_FALSE(uno->Abierto());
  EXPECT_FALSE(dos->Abierto());
  // The database opens again at once with the cached handle.
  c.InicializaBD(ruta);
  EXPECT_EQ(Consulta("SELECT count(*) FROM t", 0).matriz()(0), Valor(QString("1")));
}

TEST_F(ConexionTest, NestedTransactionsAreAllOrNothing) {
  cConexionDAO& c = ConexionGlobal();
  {
    // Work is undone when the object leaves its scope without Confirmar(). An inner transaction
    // undoes only its own part, and what it confirms still depends on the outer one.
    cConexionDAO::Transaccion fuera(c);
    c.execute("INSERT INTO t (a) VALUES ('fuera')");
    {
      cConexionDAO::Transaccion dentro(c);
      c.execute("INSERT INTO t (a) VALUES ('dentro')");
    }  // not confirmed: only the inner work goes
    {
      cConexionDAO::Transaccion dentro(c);
      c.execute("INSERT INTO t (a) VALUES ('dentro2')");
      dentro.Confirmar();
    }
    fuera.Confirmar();
  }
  // The fixture's row, 'fuera' and 'dentro2' remain; 'dentro' was undone.
  EXPECT_EQ(Consulta("SELECT count(*) FROM t", 0).matriz()(0), Valor(QString("3")));
  {
    cConexionDAO::Transaccion todo(c);
    c.execute("DELETE FROM t");
  }
  EXPECT_EQ(Consulta("SELECT count(*) FROM t", 0).matriz()(0), Valor(QString("3")));
}

TEST_F(ConexionTest, ADoomedTransactionRollsBackAndItsConfirmationIsAFault) {
  cConexionDAO& c = ConexionGlobal();
  EXPECT_FALSE(c.EnTransaccion());
  c.AnularTransaccion();  // outside a transaction: nothing to doom
  {
    cConexionDAO::Transaccion fuera(c);
    EXPECT_TRUE(c.EnTransaccion());
    c.execute("INSERT INTO t (a) VALUES ('fuera')");
    {
      cConexionDAO::Transaccion dentro(c);
      // Dooming at the inner level affects the whole nest. The inner Confirmar() still passes
      // without a fault, but the outer one throws and the 'fuera' row is undone, leaving a count
      // of 1.
      c.AnularTransaccion();
      dentro.Confirmar();
    }
    EXPECT_THROW(fuera.Confirmar(), Fallo);
  }
  EXPECT_FALSE(c.EnTransaccion());
  EXPECT_EQ(Consulta("SELECT count(*) FROM t", 0).matriz()(0), Valor(QString("1")));
  {
    // The doomed state ends with its transaction, so a new one can be confirmed normally.
    cConexionDAO::Transaccion otra(c);
    c.execute("INSERT INTO t (a) VALUES ('otra')");
    otra.Confirmar();
  }
  EXPECT_EQ(Consulta("SELECT count(*) FROM t", 0).matriz()(0), Valor(QString("2")));
}

TEST_F(ConexionTest, SqlFaultsReachTheCaller) {
  EXPECT_THROW(ConexionGlobal().execute("INSERT INTO nada VALUES (1)"), Fallo);
}

TEST(ConexionArchivos, MissingFileIsAFaultAndNothingIsCreated) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("no-existe.mdb");
  ConexionGlobal().mdb(bd718lec);
  try {
    ConexionGlobal().InicializaBD(ruta);
    FAIL() << "opening a missing file must fail";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(ruta)) << f.Descripcion().toStdString();
  }
  // SQLite by default creates a file that does not exist, so a failed open must be shown not to
  // leave an empty database behind.
  EXPECT_FALSE(QFile::exists(ruta));
}

TEST(ConexionArchivos, TextFileFailsAtOpen) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("texto.mdb");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // SQLite does not look at a file's content when opening it, only at the first access, so failing
  // at open means the connection has to read something from it.
  f.write(QByteArray(4096, 'x'));
  f.close();
  ConexionGlobal().mdb(bd718lec);
  try {
    ConexionGlobal().InicializaBD(ruta);
    FAIL() << "a text file must fail at open";
  } catch (const Fallo& e) {
    EXPECT_TRUE(e.Descripcion().contains(ruta));
  }
}

// A write that meets the database held by another copy of the program,
// the library waiting `esperaMs` for it: the busy fault, and how long it took.
qint64 EscrituraEnBaseOcupada(int esperaMs) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("ocupada.mdb");
  const QString otra = QStringLiteral("otra-copia");
  qint64 transcurrido = -1;
  {
    QSqlDatabase base = QSqlDatabase::addDatabase("QSQLITE", otra);
    base.setDatabaseName(ruta);
    EXPECT_TRUE(base.open());
    QSqlQuery q(base);
    EXPECT_TRUE(q.exec("CREATE TABLE t (a TEXT)"));
    // Takes the write lock at once, without needing a write, and holds it until `base` closes, so
    // the insert below cannot get in.
    EXPECT_TRUE(q.exec("BEGIN IMMEDIATE"));
    // The wait holds for files opened after it is set.
    const int antes = cConexionDAO::EsperaOcupadaMs;
    // The wait is a static setting shared by all connections. It is put back after the attempt,
    // since a later test checks that it is 5000.
    cConexionDAO::EsperaOcupadaMs = esperaMs;
    QElapsedTimer reloj;
    reloj.start();
    // Stays 0 if the insert gets through, which makes the check for the busy fault fail.
    long numero = 0;
    try {
      ConexionGlobal().mdb(bd718mod);
      ConexionGlobal().InicializaBD(ruta);
      ConexionGlobal().execute("INSERT INTO t VALUES ('x')");
    } catch (const Fallo& f) {
      numero = f.Numero();
    }
    transcurrido = reloj.elapsed();
    cConexionDAO::EsperaOcupadaMs = antes;
    cConexionDAO::CerrarArchivo(ruta);
    EXPECT_EQ(numero, FalloBaseOcupada);
    base.close();
  }
  QSqlDatabase::removeDatabase(otra);
  return transcurrido;
}

TEST(ConexionOcupada, AWriteWaitsTheTimeSetForAnotherCopyThenIsTheBusyFault) {
  // Only a lower bound is checked, because the measured time also covers opening the file and
  // varies with the load of the machine.
  EXPECT_GE(EscrituraEnBaseOcupada(300), 300);
}

TEST(ConexionOcupada, AsShippedTheWaitIsFiveSeconds) {
  EXPECT_EQ(cConexionDAO::EsperaOcupadaMs, 5000);
  // Waits out the real delay, so this test takes at least five seconds.
  EXPECT_GE(EscrituraEnBaseOcupada(cConexionDAO::EsperaOcupadaMs), 5000);
}

TEST(Registro, CreatesByNameAndRefusesUnknownNames) {
  auto c = Registro::Crear<cConexionDAO>("Kendrum.cConexionDAO");
  ASSERT_NE(c, nullptr);
  c->mdb(bd718lec);
  EXPECT_EQ(c->Ddname, "1");
  // Names are not case-sensitive.
  EXPECT_NE(Registro::Crear<cConexionDAO>("KENDRUM.cconexiondao"), nullptr);
  EXPECT_TRUE(Registro::Existe("kendrum.CCONEXIONDAO"));
  try {
    // An unknown name must throw; a call that returned, even with a null pointer, would reach
    // FAIL().
    Registro::Crear("Kendrum.cNoExiste");
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloCrearObjeto);
  }
}

}  // namespace
