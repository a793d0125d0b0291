// The schema upgrade of the user database, through "Kendrum.cTraspaso",
// against databases of the older shapes.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <stdexcept>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/data/cTraspaso.h"
#include "tests/library/data/MensajesGrabados.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

// The text expected once for each group of columns that fails, not once per run.
const QString kFalloPaso =
    QStringLiteral("Se ha producido un error al crear los campos de la tabla.");

class TraspasoTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so the file is closed before dir deletes its folder. It
  // closes whatever ruta names at that moment, so a test that changes ruta has to close the
  // earlier file itself.
  ~TraspasoTest() override { cConexionDAO::CerrarArchivo(ruta); }

  // A database made from a fixture of tests/library/data/fixtures.
  void Crear(const QString& fixture) {
    QFile archivo(Prueba::ArchivoFuente("tests/library/data/fixtures/" + fixture));
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error("missing fixture");
    QString sql;
    // Comment lines go first, so that a semicolon inside one cannot split a statement.
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split(u'\n'))
      if (!linea.startsWith(QStringLiteral("--"))) sql += linea + u'\n';
    // The SQLite driver runs one statement per exec, hence the split. A fixture therefore cannot
    // hold a semicolon inside a literal or a trigger body; the trigger below goes through Ejecutar
    // whole instead.
    for (const QString& sentencia : sql.split(u';', Qt::SkipEmptyParts))
      if (!sentencia.trimmed().isEmpty()) Ejecutar(sentencia);
  }

  // Runs SQL on the database directly, as another program would.
  QStringList Ejecutar(const QString& sql) const {
    // Each row becomes one text with commas between its columns. NULL is written out and an empty
    // text leaves nothing between the commas, so expectations can tell them apart: "3,,0" has an
    // empty text in the middle.
    QStringList filas;
    {
      QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "traspaso");
      base.setDatabaseName(ruta);
      base.open();
      QSqlQuery q(base);
      if (!q.exec(sql)) throw std::runtime_error(("fixture: " + sql).toStdString());
      while (q.next()) {
        QStringList columnas;
        for (int k = 0; k < q.record().count(); ++k)
          columnas << (q.isNull(k) ? QStringLiteral("NULL") : q.value(k).toString());
        filas << columnas.join(u',');
      }
      base.close();
    }
    QSqlDatabase::removeDatabase("traspaso");
    return filas;
  }

  // Name, declared type and default of each column.
  QStringList Columnas(const QString& tabla) const {
    // The word none marks a column without a default, which keeps it distinct from a default of 0,
    // as in "REFCAT,VARCHAR(25),none" against "SDI,NUMERIC,0".
    return Ejecutar(QStringLiteral("SELECT name, type, coalesce(dflt_value, 'none') "
                                   "FROM pragma_table_info('%1')")
                        .arg(tabla));
  }

  // The whole schema and every own-data row.
  QStringList Todo() const {
    // The stored CREATE text changes when a column is added, so comparing it reveals any
    // alteration, even one that leaves the rows alike.
    return Ejecutar("SELECT sql FROM sqlite_master ORDER BY name") +
           Ejecutar("SELECT * FROM tdpfe") + Ejecutar("SELECT * FROM tdpfr");
  }

  // Uses a new object for each run. The result is false after a full upgrade, after one with
  // nothing to do and after one with failed steps, so the tests judge a run by the schema, the
  // rows and the recorded messages.
  bool Traspasar() {
    auto traspaso = Registro::Crear<cTraspaso>(QStringLiteral("Kendrum.cTraspaso"));
    traspaso->mdbmod = ruta;
    traspaso->mdbPath = dir.path();
    return traspaso->Traspaso();
  }

  // Must stay declared before ruta, whose initializer uses it: members are initialized in
  // declaration order.
  QTemporaryDir dir;
  QString ruta = dir.filePath(QStringLiteral("718Mod.mdb"));
  Prueba::MensajesGrabados mensajes;
};

// Written in the format of Columnas and in the order the columns are added. The order matters,
// because the tests compare whole lists.
const QStringList kGrupo2012 = {"SDI,NUMERIC,0", "REFCAT,VARCHAR(25),none", "IPM,NUMERIC,0",
                                "EJERMET,INTEGER,0", "IPPTDI,NUMERIC,0"};
const QStringList kCobros2014 = {"MC,VARCHAR(1),none", "MC_CC,VARCHAR(32),none", "FMC,INTEGER,0",
                                 "IC,NUMERIC,0", "MAR,VARCHAR(1),none"};
const QStringList kPagos2014 = {"MP,VARCHAR(1),none", "MP_CC,VARCHAR(32),none", "FMP,INTEGER,0",
                                "IP,NUMERIC,0", "MAR,VARCHAR(1),none"};

TEST_F(TraspasoTest, ADatabaseBefore2012GetsBothGroupsAndItsRowsAreSet) {
  Crear("718Mod_2011.sql");
  // Read before the upgrade, so the expected list is the old columns followed by the new ones;
  // SQLite appends added columns at the end.
  const QStringList fe = Columnas("tdpfe");
  const QStringList fr = Columnas("tdpfr");
  EXPECT_FALSE(Traspasar());
  EXPECT_TRUE(mensajes.textos.empty());
  EXPECT_EQ(Columnas("tdpfe"), fe + kGrupo2012 + kCobros2014);
  EXPECT_EQ(Columnas("tdpfr"), fr + kPagos2014);
  EXPECT_EQ(Ejecutar("SELECT name FROM sqlite_master WHERE name = 'tOperadores_Totales'"),
            QStringList{"tOperadores_Totales"})
      << "older databases get the index of the totals";
  // Eight old values, then five for each group. Rows that already existed get an empty text in the
  // new text columns, not NULL, so adding the columns is not enough: the rows have to be updated
  // as well.
  EXPECT_EQ(Ejecutar("SELECT * FROM tdpfe ORDER BY CSDO"),
            (QStringList{"1,1,3,1,A1-A3,,400,1200,0,,0,0,0,,,0,0,",
                         "1,2,1,1,,F-9,0,-50,0,,0,0,0,,,0,0,"}));
  EXPECT_EQ(Ejecutar("SELECT * FROM tdpfr"), (QStringList{"1,3,2,1,R1-R2,2100,,,0,0,"}));
  // A row inserted later without values: 0 in the numbers, no text.
  Ejecutar("INSERT INTO tdpfe (CSCI, CSDO) VALUES (1, 5)");
  EXPECT_EQ(Ejecutar("SELECT SDI, REFCAT, IPM, EJERMET, IPPTDI, MC, MC_CC, FMC, IC, MAR "
                     "FROM tdpfe WHERE CSDO = 5"),
            (QStringList{"0,NULL,0,0,0,NULL,NULL,0,0,NULL"}));
}

TEST_F(TraspasoTest, A2012DatabaseKeepsItsColumnsWhateverTheirCaseAndGetsTheCashGroups) {
  Crear("718Mod_2012.sql");
  const QStringList fe = Columnas("tdpfe");
  Traspasar();
  // SQLite ignores case in column names, so adding one that exists in another case would fail as a
  // duplicate. The 2012 group must be recognised as present, and its values, such as 2 and 150000
  // below, kept.
  EXPECT_EQ(Columnas("tdpfe"), fe + kCobros2014);
  EXPECT_EQ(Ejecutar("SELECT * FROM tdpfe"),
            (QStringList{"4,10,1,1,,,0,0,2,1234567AB,150000,2012,0,,,0,0,"}));
  // Skips the six columns tdpfr had before the group.
  EXPECT_EQ(Columnas("tdpfr").mid(6), kPagos2014);
}

TEST_F(TraspasoTest, ASecondRunAndTheCurrentSchemaChangeNothing) {
  Crear("718Mod_2011.sql");
  Traspasar();
  const QStringList despues = Todo();
  Traspasar();
  EXPECT_EQ(Todo(), despues);

  Prueba::BasesPrueba bases;
  // The first file is closed while ruta still names it, because the fixture's destructor will only
  // see the new path.
  cConexionDAO::CerrarArchivo(ruta);
  ruta = bases.mod();
  const QStringList actual = Todo();
  EXPECT_FALSE(Traspasar());
  EXPECT_EQ(Todo(), actual);
  EXPECT_TRUE(mensajes.textos.empty());
  // The local bases is destroyed before the fixture, so its file is closed here while it still
  // exists.
  cConexionDAO::CerrarArchivo(ruta);
}

TEST_F(TraspasoTest, AFailedStepLeavesItsTableAsItWasAndTheNextRunCompletesIt) {
  Crear("718Mod_2011.sql");
  // Aborts each row update on tdpfe. Adding columns still works and the fault comes when the
  // existing rows are filled, so the test shows that columns already added are taken back too.
  Ejecutar("CREATE TRIGGER falla BEFORE UPDATE ON tdpfe BEGIN SELECT RAISE(ABORT, 'forzado'); END");
  const QStringList fe = Columnas("tdpfe");
  const QStringList filas = Ejecutar("SELECT * FROM tdpfe");
  EXPECT_FALSE(Traspasar());
  // Both groups of tdpfe failed and were undone; tdpfr's went on.
  EXPECT_EQ(mensajes.textos, (std::vector<QString>{kFalloPaso, kFalloPaso}));
  EXPECT_EQ(mensajes.titulos[0], "Kendrum");
  EXPECT_EQ(Columnas("tdpfe"), fe);
  EXPECT_EQ(Ejecutar("SELECT * FROM tdpfe"), filas);
  EXPECT_EQ(Columnas("tdpfr").mid(6), kPagos2014);

  Ejecutar("DROP TRIGGER falla");
  Traspasar();
  EXPECT_EQ(Columnas("tdpfe"), fe + kGrupo2012 + kCobros2014);
  // Still the two messages of the failed run: the completing run reported nothing.
  EXPECT_EQ(mensajes.textos.size(), 2u);
}

TEST_F(TraspasoTest, AGroupHalfAddedByAnOlderProgramIsCompleted) {
  Crear("718Mod_2011.sql");
  Ejecutar("ALTER TABLE tdpfe ADD COLUMN SDI NUMERIC DEFAULT 0");
  Ejecutar("UPDATE tdpfe SET SDI = 3");
  Traspasar();
  // Starts after the eight old columns. SDI was added by hand as the ninth, so the completed group
  // keeps its usual order.
  EXPECT_EQ(Columnas("tdpfe").mid(8, 5), kGrupo2012);
  // The 3 already stored in SDI must survive; only the columns that were missing get their initial
  // values.
  EXPECT_EQ(Ejecutar("SELECT SDI, REFCAT, IPM FROM tdpfe WHERE CSDO = 1"), (QStringList{"3,,0"}));
}

TEST_F(TraspasoTest, AMissingTableOrFileIsAFaultWithTheLocation) {
  Crear("718Mod_2011.sql");
  Ejecutar("DROP TABLE tdpfr");
  // The list copies ruta before the loop reassigns it. The first pass meets a database without
  // tdpfr, the second a file that does not exist.
  for (const QString& archivo : {ruta, dir.filePath("no-existe.mdb")}) {
    cConexionDAO::CerrarArchivo(ruta);
    ruta = archivo;
    try {
      Traspasar();
      FAIL() << archivo.toStdString();
    } catch (const Fallo& f) {
      EXPECT_TRUE(f.Descripcion().startsWith("cTraspaso.Traspaso "))
          << f.Descripcion().toStdString();
    }
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("no-existe.mdb")));
}

}  // namespace
