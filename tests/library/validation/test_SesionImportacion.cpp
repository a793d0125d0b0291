/*
 * Checks when the records of an import run reach the user database: at the end of the run, in
 * groups on demand, or not at all when the process dies. Importar and Validar send one line
 * through a new cImportacion and never hand it the session; the import finds the open run by
 * itself. Registros then counts what is stored as seen from outside the run. The return a record
 * belongs to has to exist before the record is stored, so the tests create it before they open the
 * session.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;

namespace {

// Imports one line into return 7 as the program does; answers Resultado.
uint8_t Importar(const QString& mdbmod, const QString& mdblec, const QString& linea) {
  auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
  imp->setMdbmod(mdbmod);
  imp->setMdblec(mdblec);
  imp->setDeclaracion(int32_t{7});
  imp->setEjercicio(2014);
  imp->setPeriodo(1);
  imp->setPeriodicidad(1);
  // The import writes the cleaned line back into its argument, so it works on a copy.
  QString l = linea;
  Valor errores;
  int32_t sinUso = 0;
  imp->importDeclarado(l, errores, sinUso);
  return imp->Resultado();
}

// Validates one declared line after a declarant line; answers Resultado.
uint8_t Validar(const QString& mdblec, const QString& linea) {
  // Validation gets no user database and no return: it stores nothing, and mdblec is the only
  // database it is given.
  auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
  imp->setMdblec(mdblec);
  imp->setEjercicio(2014);
  imp->setPeriodo(1);
  imp->setExisDte(-1);
  QString l = linea;
  Valor errores;
  int32_t sinUso = 0;
  imp->ValDeclaracion(l, errores, sinUso);
  return imp->Resultado();
}

// Sees committed rows only, which is why it can tell an open run from a finished one.
int Registros(const Prueba::BasesPrueba& bases) {
  return bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
}

// Runs SQL on a database file through a connection of its own.
void Ejecutar(const QString& ruta, const QString& sql) {
  const QString nombre = QStringLiteral("sesion-directa");
  {
    // The inner block destroys the connection object and its queries before removeDatabase, which
    // Qt requires before a connection name is removed.
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    if (!base.open() || !QSqlQuery(base).exec(sql)) throw std::runtime_error("direct SQL failed");
    base.close();
  }
  QSqlDatabase::removeDatabase(nombre);
}

TEST(SesionImportacion, ImportRunCommitsAtTheEnd) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  SesionImportacion sesion(bases.mod());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
  EXPECT_EQ(Registros(bases), 0);  // not committed yet
  sesion.Terminar();
  EXPECT_EQ(Registros(bases), 3);
  // A second Terminar changes nothing, and although the object still lives, the next import
  // commits at once and raises the count to 4.
  sesion.Terminar();                                                 // once only
  EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Bien()), 0);  // an import of its own
  EXPECT_EQ(Registros(bases), 4);
}

// In this mode a record is first held, then saved by Guardar, and can still be taken back until
// the run ends.
TEST(SesionImportacion, InGroupsRecordsWaitForGuardarAndAreTakenBackKeysIncluded) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  {
    SesionImportacion sesion(bases.mod(), GuardadoImportacion::EnGrupos);
    // The session is found by the path of the user database; after Terminar the same lookup gives
    // null.
    ASSERT_EQ(SesionImportacion::EnGrupos(bases.mod()), &sesion);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
    EXPECT_EQ(sesion.Retenidos(), 3);
    EXPECT_FALSE(sesion.GrupoLleno());
    sesion.Guardar();
    EXPECT_EQ(sesion.Retenidos(), 0);
    EXPECT_EQ(sesion.Guardados(), 3);
    // The argument is the number of saved records to keep, not the number to remove: 3 saved
    // become 1.
    sesion.Deshacer(1);
    EXPECT_EQ(sesion.Guardados(), 1);
    // Held until the end, and stored by it.
    EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Recibida()), 0);
    sesion.Terminar();
    EXPECT_EQ(SesionImportacion::EnGrupos(bases.mod()), nullptr);
  }
  // One issued record left after Deshacer and one received record stored by Terminar.
  EXPECT_EQ(Registros(bases), 2);
  // The second record took the key the first one taken back had.
  EXPECT_EQ(
      bases.ConsultarMod(QStringLiteral("SELECT group_concat(CSDO || CDTL) FROM "
                                        "(SELECT CSDO, CDTL FROM tOperadores ORDER BY CSDO)")),
      "1E,2R");
  // Taking a record back also removes the row of its book: of three issued rows one is left.
  EXPECT_EQ(bases.ConsultarMod(QStringLiteral("SELECT count(*) FROM tdpfe")), "1");
  EXPECT_EQ(bases.ConsultarMod(QStringLiteral("SELECT CSDO FROM tdpfr")), "2");
}

TEST(SesionImportacion, InGroupsAReturnDeletedBeforeTheRunStoresNothing) {
  Prueba::BasesPrueba bases;
  // Only return 8 exists while Importar aims at return 7. The line itself is correct and gives 0,
  // so the missing return shows up only when Guardar stores the group.
  bases.CrearDeclaraciones({8});
  SesionImportacion sesion(bases.mod(), GuardadoImportacion::EnGrupos);
  EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
  try {
    sesion.Guardar();
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste);
  }
  EXPECT_EQ(sesion.Guardados(), 0);
  sesion.Terminar();
  EXPECT_EQ(Registros(bases), 0);
}

TEST(SesionImportacion, RunStoppedByAFaultKeepsTheLinesBefore) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  SesionImportacion sesion(bases.mod());
  EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
  EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Recibida()), 0);
  // The fault concerns another database path, so the open run and its two records are untouched.
  EXPECT_THROW(Importar(bases.Ruta("missing.mdb"), bases.lec(), Prueba::Bien()), Fallo);
  sesion.Terminar();  // the window's fault path
  EXPECT_EQ(Registros(bases), 2);
}

TEST(SesionImportacion, FaultLeavingTheRunCommits) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  try {
    // Terminar is not called here: the fault destroys the session on its way out, and that commits
    // the record imported before it.
    SesionImportacion sesion(bases.mod());
    EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
    Importar(bases.mod(), bases.Ruta("missing.mdb"), Prueba::Intracomunitaria());
    ADD_FAILURE() << "no fault";
  } catch (const Fallo&) {
  }
  EXPECT_EQ(Registros(bases), 1);
}

// A save whose own data fails deletes its common row again; when even that
// fails, the run cannot keep half a record and is undone entirely.
TEST(SesionImportacion, AFailedSaveLeavesNoHalfRecordInTheRun) {
  for (const bool borrable : {true, false}) {
    Prueba::BasesPrueba bases;
    bases.CrearDeclaraciones({7});
    // The trigger hits the received book only, so the issued line is saved and the next one fails
    // after its common row is written. ABORT undoes the failing statement but leaves the
    // transaction open.
    Ejecutar(bases.mod(), QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON tdpfr "
                                         "BEGIN SELECT RAISE(ABORT, 'forzado'); END"));
    // Blocks the removal of that common row, so the save cannot clean up after itself.
    if (!borrable)
      Ejecutar(bases.mod(), QStringLiteral("CREATE TRIGGER noborra BEFORE DELETE ON tOperadores "
                                           "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    SesionImportacion sesion(bases.mod());
    EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
    EXPECT_THROW(Importar(bases.mod(), bases.lec(), Prueba::Recibida()), Fallo);
    if (borrable) {
      sesion.Terminar();
      EXPECT_EQ(bases.ConsultarMod(QStringLiteral("SELECT group_concat(CDTL) FROM tOperadores")),
                "E");
    } else {
      // The end of the run reports the fault, and the correct issued record is lost with the rest.
      EXPECT_THROW(sesion.Terminar(), Fallo);
      EXPECT_EQ(Registros(bases), 0);
    }
  }
}

TEST(SesionImportacion, MissingUserDatabaseStartsNoRun) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  EXPECT_THROW(SesionImportacion(bases.Ruta("missing.mdb")), Fallo);
  // SQLite creates a missing file when it opens one, so the refusal must come before that.
  EXPECT_FALSE(QFileInfo::exists(bases.Ruta("missing.mdb")));
}

// The child side of ProcessDeathUndoesTheRun, which runs it in a process of
// its own: imports into the database named by the environment and dies
// without ending the run.
TEST(SesionImportacion, DISABLED_HijoQueMuere) {
  const QString rutas = qEnvironmentVariable("M718_SESION_HIJO");
  if (rutas.isEmpty()) GTEST_SKIP() << "run by ProcessDeathUndoesTheRun only";
  const QString mod = rutas.section(u'|', 0, 0);
  const QString lec = rutas.section(u'|', 1, 1);
  SesionImportacion sesion(mod);
  for (int i = 0; i < 50; ++i) Importar(mod, lec, Prueba::Emitida());
  // _Exit runs no destructors. A normal return would destroy the session and commit the 50
  // records.
  std::_Exit(3);
}

TEST(SesionImportacion, ProcessDeathUndoesTheRun) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  QProcess hijo;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("M718_SESION_HIJO"), bases.mod() + u'|' + bases.lec());
  hijo.setProcessEnvironment(entorno);
  // Starts this same test program again with the filter set to the child test, which needs the
  // extra flag because its name begins with DISABLED_.
  hijo.start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"),
              QStringLiteral("--gtest_filter=SesionImportacion.DISABLED_HijoQueMuere")});
  ASSERT_TRUE(hijo.waitForFinished(60000));
  // Code 3 proves that the child got as far as its _Exit; a failed or skipped test would end with
  // another code.
  ASSERT_EQ(hijo.exitCode(), 3) << hijo.readAllStandardOutput().toStdString();
  // The child died inside its transaction: its journal is still there.
  ASSERT_GT(QFileInfo(bases.mod() + QStringLiteral("-journal")).size(), 0);

  // The first reader of the file rolls back the journal left behind, so none of the 50 records
  // remains.
  EXPECT_EQ(Registros(bases), 0);
  SesionImportacion sesion(bases.mod());
  EXPECT_EQ(Importar(bases.mod(), bases.lec(), Prueba::Emitida()), 0);
  sesion.Terminar();
  EXPECT_EQ(Registros(bases), 1);
}

TEST(SesionImportacion, CountriesAreReadOncePerRunAndDatabase) {
  Prueba::BasesPrueba bases;
  bases.CrearDeclaraciones({7});
  const QString otra = bases.Ruta("otra718Lec.mdb");
  ASSERT_TRUE(QFile::copy(bases.lec(), otra));
  const QString francesa = Prueba::Emitida().En(76, "FR");
  {
    SesionImportacion sesion;
    EXPECT_EQ(Validar(bases.lec(), francesa), 0);
    // The country is deleted past the session, so only a copy held by the run can still accept FR.
    Ejecutar(bases.lec(), QStringLiteral("DELETE FROM TPaises WHERE codigo = 'FR'"));
    Ejecutar(otra, QStringLiteral("DELETE FROM TPaises WHERE codigo = 'FR'"));
    EXPECT_EQ(Validar(bases.lec(), francesa), 0);  // the run's copy
    // The copy belongs to one database path: the second file has lost FR too, and there the line
    // has faults.
    EXPECT_EQ(Validar(otra, francesa), 3);         // another database, read afresh
    sesion.Terminar();
  }
  EXPECT_EQ(Validar(bases.lec(), francesa), 3);  // a new run reads again
  Kendrum::cConexionDAO::CerrarArchivo(otra);
}

}  // namespace
