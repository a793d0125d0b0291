// The databases that the build makes from Tablas/*.sql: their tables and
// columns, the reference rows the checks and lists rely on, and the key and
// number behaviour of the user database. The built files are opened read-only;
// tests that write work on a copy.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Texts as std::string, so that a failed comparison prints them readably.
std::string T(const QString& texto) { return texto.toStdString(); }
// Whole lists are compared as one line of text, so a failure prints both lists in full. The
// expected names and codes hold no spaces, which keeps the joined text unambiguous.
std::string T(const QStringList& textos) { return textos.join(' ').toStdString(); }

// M718_RUN_DIR has to be defined by the build as a string literal: it is joined to the folder name
// at compile time.
QString RutaBaseDatos(const char* fichero) {
  return QStringLiteral(M718_RUN_DIR "/Tablas/") + QLatin1String(fichero);
}

// The SQL driver plugin needs an application object.
void AsegurarAplicacion() {
  // Qt allows one application object per process, so one that already exists is kept.
  if (QCoreApplication::instance() == nullptr) {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are static like the object itself and not locals of this call.
    static int argc = 1;
    static char nombre[] = "test_Tablas";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication aplicacion(argc, argv);
  }
}

// One named connection to one file, closed and removed when it goes.
class Conexion {
 public:
  // The constructor does not throw: a failure is left as text in error_, and Abierta answers from
  // that text alone. Any new way to fail added here must therefore set error_ too.
  Conexion(const QString& ruta, bool soloLectura) {
    AsegurarAplicacion();
    static int contador = 0;
    // Qt finds connections by name, and adding a name that is in use replaces the earlier
    // connection. The counter lets several objects be open at once.
    nombre_ = QStringLiteral("test_Tablas_%1").arg(++contador);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db.setDatabaseName(ruta);
    // Connection options take effect when the connection opens, so they are set before open().
    if (soloLectura) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // SQLite creates an empty database when it opens a missing path for writing. Checking first
    // reports the missing file itself instead of a confusing list of missing tables.
    if (!QFile::exists(ruta)) {
      error_ = QStringLiteral("missing file ") + ruta;
    } else if (!db.open()) {
      error_ = db.lastError().text();
    }
  }
  ~Conexion() {
    // The handle is a temporary that is gone by the end of this statement, since removeDatabase
    // wants no handle or query still using the connection. Queries returned by Ejecutar must
    // therefore be destroyed before this object. The false keeps Qt from opening the connection
    // again just to close it.
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  // A copy would carry the same connection name, and the first of the two to be destroyed would
  // close it under the other.
  Conexion(const Conexion&) = delete;
  Conexion& operator=(const Conexion&) = delete;

  bool Abierta() const { return error_.isEmpty(); }
  const QString& Error() const { return error_; }
  QSqlDatabase Db() const { return QSqlDatabase::database(nombre_, false); }

  // Runs a statement with its values bound; fails the test on an error.
  QSqlQuery Ejecutar(const QString& sql, const QVariantList& valores = {}) const {
    QSqlQuery q(Db());
    // These are EXPECT checks because the ASSERT forms cannot be used in a function that returns a
    // value. After an error the query is still returned, and Filas then finds no rows in it;
    // callers that index the result need their own size check or at().
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    // Values are bound by position, so the list follows the order of the question marks in the
    // statement.
    for (const QVariant& v : valores) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
  }

  // Every row of a query, each as its values in column order.
  std::vector<QVariantList> Filas(const QString& sql, const QVariantList& valores = {}) const {
    QSqlQuery q = Ejecutar(sql, valores);
    std::vector<QVariantList> filas;
    while (q.next()) {
      QVariantList fila;
      for (int i = 0; i < q.record().count(); ++i) fila << q.value(i);
      filas.push_back(fila);
    }
    return filas;
  }

  QStringList Columnas(const QString& tabla) const {
    QStringList nombres;
    // A table that does not exist gives an empty record, so the caller sees an empty column list
    // and its comparison fails.
    const QSqlRecord registro = Db().record(tabla);
    for (int i = 0; i < registro.count(); ++i) nombres << registro.fieldName(i);
    return nombres;
  }

  QStringList Tablas() const {
    QStringList tablas;
    for (const QString& t : Db().tables()) {
      // SQLite keeps tables of its own under this reserved prefix, such as sqlite_sequence for
      // AUTOINCREMENT keys. They are not part of the expected schema.
      if (!t.startsWith(QStringLiteral("sqlite_"))) tablas << t;
    }
    // Sorted as NombresTablas sorts, so the order of creation does not matter. The sort is
    // case-sensitive: tOperadores comes before tdpbi.
    tablas.sort();
    return tablas;
  }

 private:
  QString nombre_;
  QString error_;
};

// A macro and not a function, because ASSERT_TRUE returns from the function it stands in, and here
// that must be the test itself. It expands to a declaration followed by a check, so it cannot be
// the body of an if without braces. The connection closes when the enclosing scope ends.
#define ABRIR(nombre, ruta, soloLectura) \
  Conexion nombre(ruta, soloLectura);    \
  ASSERT_TRUE(nombre.Abierta()) << nombre.Error().toStdString()

// One table as the tests expect it. Names in numericas must also appear in columnas, with the same
// spelling.
struct TablaEsperada {
  QString tabla;
  QStringList columnas;   // in table order
  QStringList numericas;  // columns that hold numbers
};

// Three tests walk this list: the one for the schema, the one for empty tables and the one for
// exact numbers. A column added to the user database goes into columnas at its place in the table,
// and into numericas as well if it holds numbers.
const std::vector<TablaEsperada>& TablasUsuario() {
  static const std::vector<TablaEsperada> tablas = {
      {"TDeclarante",
       {"CSDE", "dni_cifd", "nombred", "viad", "domiciliod", "numerod", "letrad", "escalerad",
        "pisod", "manod", "codpostald", "municipiod", "telefonod", "nombrepd", "telefonopd",
        "nrep"},
       {"numerod", "codpostald"}},
      {"TDeclaraciones",
       {"CSCI", "CSDE", "EJERCICIO", "PERNUM", "PERDAD", "SECDECI", "COMP", "SUST", "DANT"},
       {"CSDE", "EJERCICIO", "PERNUM", "SECDECI", "DANT"}},
      {"tOperadores",
       {"CSDO", "CSCI", "NIF", "NREP", "NOMBRE", "PAIS", "CNIPR", "NIFDPR", "CDTL", "CDO", "FDE",
        "FDO", "TIPOIMP", "BIMP", "CUOTA", "IMPTF", "BASEIMPCOSTE", "IDFACTURA", "NODEREG"},
       {"CSCI", "CNIPR", "FDE", "FDO", "TIPOIMP", "BIMP", "CUOTA", "IMPTF", "BASEIMPCOSTE"}},
      {"tdpfe",
       {"CSCI", "CSDO", "NOFAC", "NOREG", "IIA", "IFR", "TRE", "CRE", "SDI", "REFCAT", "IPM",
        "EJERMET", "IPPTDI", "MC", "MC_CC", "FMC", "IC", "MAR"},
       {"CSCI", "CSDO", "NOFAC", "NOREG", "TRE", "CRE", "SDI", "IPM", "EJERMET", "IPPTDI", "FMC",
        "IC"}},
      {"tdpfr",
       {"CSCI", "CSDO", "NOFAC", "NOREG", "IIA", "CD", "MP", "MP_CC", "FMP", "IP", "MAR"},
       {"CSCI", "CSDO", "NOFAC", "NOREG", "CD", "FMP", "IP"}},
      {"tdpbi",
       {"CSCI", "CSDO", "PAD", "RAD", "IDE", "RADE", "FIU", "IDBIEN"},
       {"CSCI", "CSDO", "PAD", "RAD", "RADE", "FIU"}},
      {"tdpdoi",
       {"CSCI", "CSDO", "TOI", "CD", "CEM", "PDE", "DESBIEN", "DOI", "POI", "CP", "OFOD"},
       {"CSCI", "CSDO", "PDE"}},
      {"tGeneral", {"Idioma", "ActOnline"}, {"ActOnline"}},
  };
  return tablas;
}

const std::vector<TablaEsperada>& TablasReferencia() {
  static const std::vector<TablaEsperada> tablas = {
      {"TSIGLASVIA", {"codigo", "CAS", "EUS"}, {}},
      {"TPROVINCIAS", {"PRO_ID", "PRO_CAS", "PRO_EUS"}, {}},
      {"TOperaciones",
       {"codigo", "descripcionc", "descripcione", "codOpe", "desC", "desE", "valDesde", "valHasta"},
       {"valDesde", "valHasta"}},
      {"TPaises", {"codigo", "PAISCAS", "PAISEUS", "PAISINT", "paisfecing"}, {"paisfecing"}},
      {"TMedioCobro",
       {"codigo", "descas", "deseus", "valDesde", "valHasta"},
       {"valDesde", "valHasta"}},
      {"tlibro", {"codLibro", "desC", "desE"}, {}},
      {"tcni", {"codClave", "desC", "desE"}, {}},
      {"tsitinm", {"codSituInm", "sitinmc", "sitinme"}, {}},
      {"TGENERAL", {"RutaURL", "URLAct", "BACKUP_TVC"}, {}},
  };
  return tablas;
}

QStringList NombresTablas(const std::vector<TablaEsperada>& tablas) {
  QStringList nombres;
  for (const TablaEsperada& t : tablas) nombres << t.tabla;
  nombres.sort();
  return nombres;
}

// The full list of names is compared first, so an unexpected table fails as well as a missing one.
// Column order counts too: the same columns in another order are a failure.
void ComprobarTablas(const Conexion& c, const std::vector<TablaEsperada>& esperadas) {
  EXPECT_EQ(T(c.Tablas()), T(NombresTablas(esperadas)));
  for (const TablaEsperada& t : esperadas) {
    EXPECT_EQ(T(c.Columnas(t.tabla)), T(t.columnas)) << T(t.tabla);
  }
}

TEST(Tablas, UserDatabaseHasItsTablesWithColumnsInOrder) {
  ABRIR(mod, RutaBaseDatos("718Mod.mdb"), true);
  ComprobarTablas(mod, TablasUsuario());
}

TEST(Tablas, ReferenceDatabaseHasItsTablesWithColumnsInOrder) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  ComprobarTablas(lec, TablasReferencia());
}

TEST(Tablas, UserDatabaseHoldsOnlyThePreferencesRow) {
  ABRIR(mod, RutaBaseDatos("718Mod.mdb"), true);
  const auto filas = mod.Filas(QStringLiteral("SELECT Idioma, ActOnline FROM tGeneral"));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_EQ(T(filas[0][0].toString()), "C");
  EXPECT_EQ(filas[0][1].toInt(), -1);
  for (const TablaEsperada& t : TablasUsuario()) {
    // The preferences row has been checked above; the remaining tables must be empty.
    if (t.tabla == QStringLiteral("tGeneral")) continue;
    const auto cuenta = mod.Filas(QStringLiteral("SELECT count(*) FROM ") + t.tabla);
    EXPECT_EQ(cuenta.at(0).at(0).toInt(), 0) << t.tabla.toStdString();
  }
}

// The tests that write work on a copy of the built user database.
class TablasCopiaUsuario : public ::testing::Test {
 protected:
  // Runs before each test, so each starts from a fresh copy with no keys used yet. A failed ASSERT
  // here makes the framework skip the test body, which can therefore use mod_ without checking it.
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ruta_ = carpeta_.filePath(QStringLiteral("718Mod.mdb"));
    ASSERT_TRUE(QFile::copy(RutaBaseDatos("718Mod.mdb"), ruta_));
    // QFile::copy carries the permissions over with the contents. If the built file is
    // write-protected its copy would be too, and the inserts would fail.
    QFile::setPermissions(ruta_, QFile::ReadOwner | QFile::WriteOwner);
    mod_.emplace(ruta_, false);
    ASSERT_TRUE(mod_->Abierta()) << mod_->Error().toStdString();
  }
  // The connection is closed before carpeta_ deletes the folder, because some systems refuse to
  // remove a file that is open.
  void TearDown() override { mod_.reset(); }

  QTemporaryDir carpeta_;
  QString ruta_;
  // Optional because the path is known only in SetUp and a Conexion cannot be copied or assigned;
  // emplace builds it in place.
  std::optional<Conexion> mod_;
};

TEST_F(TablasCopiaUsuario, KeysAreNotReusedAfterDelete) {
  for (const char* tabla_clave : {"TDeclarante CSDE", "TDeclaraciones CSCI", "tOperadores CSDO"}) {
    // Each entry is a table and its key column, separated by a space. The two references below
    // point into partes, which has to outlive them.
    const QStringList partes = QString::fromLatin1(tabla_clave).split(' ');
    const QString& tabla = partes[0];
    const QString& clave = partes[1];
    SCOPED_TRACE(tabla.toStdString());
    const QString maximo = QStringLiteral("SELECT max(%1) FROM %2").arg(clave, tabla);
    mod_->Ejecutar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabla));
    mod_->Ejecutar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabla));
    const qlonglong ultima = mod_->Filas(maximo).at(0).at(0).toLongLong();
    EXPECT_EQ(ultima, 2);
    mod_->Ejecutar(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tabla, clave), {ultima});
    // The two inserts took keys 1 and 2, and 2 has just been deleted. A plain SQLite integer key
    // would take the highest remaining key plus one, which is 2 again; the key expected here is 3,
    // so a deleted record's number does not pass to a new one.
    mod_->Ejecutar(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tabla));
    EXPECT_EQ(mod_->Filas(maximo).at(0).at(0).toLongLong(), ultima + 1);
  }
}

// Amounts and dates reach the store as whole numbers, sometimes written as
// text; every number column must keep them as exact integers.
TEST_F(TablasCopiaUsuario, NumberColumnsStoreWholeValuesExactly) {
  for (const TablaEsperada& t : TablasUsuario()) {
    for (const QString& columna : t.numericas) {
      SCOPED_TRACE((t.tabla + '.' + columna).toStdString());
      // The column's declared type decides what is stored. An integer or numeric column turns both
      // the text and the floating value into the integer -123456, whereas a text column would keep
      // text and a REAL column a floating number. Reading the value back would not reveal this, so
      // typeof is asked as well.
      for (const QVariant& valor : {QVariant(QStringLiteral("-123456")), QVariant(-123456.0)}) {
        // Emptying the table first leaves exactly one row, which is why the query below needs no
        // WHERE.
        mod_->Ejecutar(QStringLiteral("DELETE FROM ") + t.tabla);
        mod_->Ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(t.tabla, columna),
                       {valor});
        const auto filas =
            mod_->Filas(QStringLiteral("SELECT typeof(%1), %1 FROM %2").arg(columna, t.tabla));
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(T(filas[0][0].toString()), "integer");
        EXPECT_EQ(filas[0][1].toLongLong(), -123456);
      }
    }
  }
}

// The columns of exercises 2012 and 2014 have the defaults that the schema
// upgrade gives an older database: 0 for numbers, nothing for texts.
TEST_F(TablasCopiaUsuario, YearColumnsDefaultAsAfterTheUpgrade) {
  // One table, with the columns that default to 0 in ceros and those that default to null in
  // nulos.
  struct Caso {
    const char* tabla;
    QStringList ceros;
    QStringList nulos;
  };
  const std::vector<Caso> casos = {
      {"tdpfe", {"SDI", "IPM", "EJERMET", "IPPTDI", "FMC", "IC"}, {"REFCAT", "MC", "MC_CC", "MAR"}},
      {"tdpfr", {"FMP", "IP"}, {"MP", "MP_CC", "MAR"}},
  };
  for (const Caso& caso : casos) {
    const QString tabla = QLatin1String(caso.tabla);
    SCOPED_TRACE(caso.tabla);
    // Only the two keys are given, so the remaining columns take their defaults.
    mod_->Ejecutar(QStringLiteral("INSERT INTO %1 (CSCI, CSDO) VALUES (1, 1)").arg(tabla));
    for (const QString& columna : caso.ceros) {
      // The type is read beside the value because toInt also answers 0 for a null or for text that
      // is no number; without typeof a missing default would pass.
      const auto filas =
          mod_->Filas(QStringLiteral("SELECT typeof(%1), %1 FROM %2").arg(columna, tabla));
      EXPECT_EQ(T(filas.at(0).at(0).toString()), "integer") << T(columna);
      EXPECT_EQ(filas.at(0).at(1).toInt(), 0) << columna.toStdString();
    }
    for (const QString& columna : caso.nulos) {
      // The database itself is asked, so an empty text is not mistaken for null.
      const auto filas =
          mod_->Filas(QStringLiteral("SELECT %1 IS NULL FROM %2").arg(columna, tabla));
      EXPECT_EQ(filas.at(0).at(0).toInt(), 1) << columna.toStdString();
    }
  }
}

// Records and own data are read by return and by record key; both reads must
// use an index, not a scan of tables that hold every record of every return.
TEST(Tablas, RecordsAndOwnDataAreIndexedByReturnAndRecord) {
  ABRIR(mod, RutaBaseDatos("718Mod.mdb"), true);
  for (const char* tabla : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"}) {
    for (const char* clave : {"CSCI", "CSDO"}) {
      // The plan is only described, not run, so empty tables serve as well as full ones. The last
      // column of a plan row is its description, which begins with SEARCH when an index or the row
      // key is used and with SCAN when the whole table is read.
      const auto plan = mod.Filas(
          QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2 = 1").arg(tabla, clave));
      ASSERT_FALSE(plan.empty());
      EXPECT_TRUE(plan[0].last().toString().startsWith(QStringLiteral("SEARCH")))
          << tabla << "." << clave << ": " << plan[0].last().toString().toStdString();
    }
  }
}

TEST(Tablas, ProvincesAreTheFiftyTwoWithBothNames) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  const auto filas =
      lec.Filas(QStringLiteral("SELECT PRO_ID, PRO_CAS, PRO_EUS FROM TPROVINCIAS ORDER BY PRO_ID"));
  // Fatal, because the loop below indexes 52 rows without any bounds check.
  ASSERT_EQ(filas.size(), 52u);
  for (int i = 0; i < 52; ++i) {
    // The number is padded to two digits, so i = 0 expects 01 and i = 51 expects 52. With this
    // padding text order equals number order, and a gap or a duplicate shows at its own row.
    EXPECT_EQ(T(filas[i][0].toString()),
              T(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'))));
    EXPECT_FALSE(filas[i][1].toString().trimmed().isEmpty()) << i + 1;
    EXPECT_FALSE(filas[i][2].toString().trimmed().isEmpty()) << i + 1;
  }
}

// Every country of ISO 3166-1 by its two-letter code.
const QStringList& CodigosIso() {
  // Kept in alphabetical order, because the test compares it as one text with rows sorted by code.
  // A code added out of place would fail even if the table has it.
  static const QStringList codigos =
      QStringLiteral(
          "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE "
          "BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ CA CC CD "
          "CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM "
          "DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GB GD GE GF "
          "GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU "
          "ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN "
          "KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME "
          "MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA "
          "NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM "
          "PN PR PS PT PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI "
          "SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK "
          "TL TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI "
          "VN VU WF WS YE YT ZA ZM ZW")
          .split(' ');
  return codigos;
}

TEST(Tablas, CountriesAreEveryIsoCountryWithBothNames) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  const auto filas =
      lec.Filas(QStringLiteral("SELECT codigo, PAISCAS, PAISEUS FROM TPaises ORDER BY codigo"));
  QStringList codigos;
  for (const QVariantList& fila : filas) {
    codigos << fila[0].toString();
    EXPECT_FALSE(fila[1].toString().trimmed().isEmpty()) << fila[0].toString().toStdString();
    EXPECT_FALSE(fila[2].toString().trimmed().isEmpty()) << fila[0].toString().toStdString();
  }
  // A single comparison catches missing, extra and repeated codes together.
  EXPECT_EQ(T(codigos), T(CodigosIso()));
}

TEST(Tablas, GreeceIsGrWithMemberCodeEl) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  // Greece is stored under its country code GR and carries EL as its member code. Dates of entry
  // are whole numbers written year, month, day: 19810101 is 1 January 1981.
  const auto grecia =
      lec.Filas(QStringLiteral("SELECT PAISINT, paisfecing FROM TPaises WHERE codigo = ?"), {"GR"});
  ASSERT_EQ(grecia.size(), 1u);
  EXPECT_EQ(T(grecia[0][0].toString()), "EL");
  EXPECT_EQ(grecia[0][1].toInt(), 19810101);
  // EL must not be a country code of its own, or Greece would appear twice.
  EXPECT_TRUE(lec.Filas(QStringLiteral("SELECT 1 FROM TPaises WHERE codigo = ?"), {"EL"}).empty());
}

// The member states of 2009 to 2017 with the dates they joined; the
// entry-date check looks each up by its member code.
TEST(Tablas, EveryMemberStateHasItsCodeAndDateOfEntry) {
  // Keyed by country code, with the member code and the date of entry as value; the two codes
  // differ only for Greece. The map iterates in key order, which matches the ORDER BY codigo of
  // the query below.
  const std::map<QString, std::pair<QString, int>> miembros = {
      {"AT", {"AT", 19950101}}, {"BE", {"BE", 19580101}}, {"BG", {"BG", 20070101}},
      {"CY", {"CY", 20040501}}, {"CZ", {"CZ", 20040501}}, {"DE", {"DE", 19580101}},
      {"DK", {"DK", 19730101}}, {"EE", {"EE", 20040501}}, {"FI", {"FI", 19950101}},
      {"FR", {"FR", 19580101}}, {"GB", {"GB", 19730101}}, {"GR", {"EL", 19810101}},
      {"HR", {"HR", 20130701}}, {"HU", {"HU", 20040501}}, {"IE", {"IE", 19730101}},
      {"IT", {"IT", 19580101}}, {"LT", {"LT", 20040501}}, {"LU", {"LU", 19580101}},
      {"LV", {"LV", 20040501}}, {"MT", {"MT", 20040501}}, {"NL", {"NL", 19580101}},
      {"PL", {"PL", 20040501}}, {"PT", {"PT", 19860101}}, {"RO", {"RO", 20070101}},
      {"SE", {"SE", 19950101}}, {"SI", {"SI", 20040501}}, {"SK", {"SK", 20040501}},
  };
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  // The condition leaves out both empty and null member codes. What remains must be exactly the
  // map above, so a country wrongly marked as a member fails too.
  const auto filas = lec.Filas(QStringLiteral(
      "SELECT codigo, PAISINT, paisfecing FROM TPaises WHERE PAISINT <> '' ORDER BY codigo"));
  QStringList encontrados;
  for (const QVariantList& fila : filas) {
    encontrados << QStringLiteral("%1:%2:%3")
                       .arg(fila[0].toString(), fila[1].toString(), fila[2].toString());
  }
  QStringList esperados;
  for (const auto& [codigo, miembro] : miembros) {
    // Both sides are built in one form, such as GR:EL:19810101. The date needs a second arg call
    // because the form with several arguments takes only strings.
    esperados << QStringLiteral("%1:%2:%3").arg(codigo, miembro.first).arg(miembro.second);
  }
  EXPECT_EQ(T(encontrados), T(esperados));
  for (const auto& [codigo, miembro] : miembros) {
    // Here the search is by member code alone, so each code must lead to a single row.
    const auto fecha = lec.Filas(QStringLiteral("SELECT paisfecing FROM TPaises WHERE PAISINT = ?"),
                                 {miembro.first});
    ASSERT_EQ(fecha.size(), 1u) << codigo.toStdString();
    EXPECT_EQ(fecha[0][0].toInt(), miembro.second) << codigo.toStdString();
  }
}

TEST(Tablas, SpainAndNonMembersHaveNoMemberCode) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  for (const char* codigo : {"ES", "CH", "NO", "US", "AD"}) {
    const auto fila = lec.Filas(
        QStringLiteral("SELECT PAISINT, paisfecing FROM TPaises WHERE codigo = ?"), {codigo});
    ASSERT_EQ(fila.size(), 1u) << codigo;
    EXPECT_EQ(T(fila[0][0].toString()), "") << codigo;
    // A null would also read as an empty text above, so the column is checked separately: it must
    // hold an empty text and not be null.
    EXPECT_FALSE(fila[0][0].isNull()) << codigo;
    EXPECT_EQ(fila[0][1].toInt(), 0) << codigo;
  }
}

// Every code list carries a Spanish and a Basque description, stored as the
// library stores text (an apostrophe as an acute accent).
TEST(Tablas, CodeListsHaveBothDescriptions) {
  // Each entry is a table, its code column, its Spanish column and its Basque column. TOperaciones
  // appears twice because it holds its codes and texts under two sets of column names.
  const std::vector<QStringList> listas = {
      {"TSIGLASVIA", "codigo", "CAS", "EUS"},
      {"TPROVINCIAS", "PRO_ID", "PRO_CAS", "PRO_EUS"},
      {"TOperaciones", "codOpe", "desC", "desE"},
      {"TOperaciones", "codigo", "descripcionc", "descripcione"},
      {"TPaises", "codigo", "PAISCAS", "PAISEUS"},
      {"TMedioCobro", "codigo", "descas", "deseus"},
      {"tlibro", "codLibro", "desC", "desE"},
      {"tcni", "codClave", "desC", "desE"},
      {"tsitinm", "codSituInm", "sitinmc", "sitinme"},
  };
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  for (const QStringList& l : listas) {
    const auto filas =
        lec.Filas(QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(l[1], l[2], l[3], l[0]));
    // Without this an empty table would pass, as the loop below would have nothing to check.
    EXPECT_FALSE(filas.empty()) << l[0].toStdString();
    for (const QVariantList& fila : filas) {
      const std::string donde = (l[0] + ' ' + fila[0].toString()).toStdString();
      EXPECT_FALSE(fila[0].toString().isEmpty()) << donde;
      for (int i : {1, 2}) {
        EXPECT_FALSE(fila[i].toString().trimmed().isEmpty()) << donde;
        EXPECT_FALSE(fila[i].toString().contains('\'')) << donde;
      }
    }
  }
}

TEST(Tablas, FixedCodeListsHoldTheirCodes) {
  struct Caso {
    const char* consulta;
    QString codigos;
  };
  // The codes of a query are joined in sorted order into one text: the rows C, F, O and T become
  // CFOT. The last query only proves that the code CL is present.
  const std::vector<Caso> casos = {
      {"SELECT codLibro FROM tlibro ORDER BY codLibro", "EFIJRSU"},
      {"SELECT codigo FROM TMedioCobro ORDER BY codigo", "CFOT"},
      {"SELECT codClave FROM tcni ORDER BY codClave", "123456"},
      {"SELECT codSituInm FROM tsitinm ORDER BY codSituInm", "145678"},
      {"SELECT codigo FROM TSIGLASVIA WHERE codigo = 'CL'", "CL"},
  };
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  for (const Caso& caso : casos) {
    QString codigos;
    for (const QVariantList& fila : lec.Filas(QLatin1String(caso.consulta)))
      codigos += fila[0].toString();
    EXPECT_EQ(T(codigos), T(caso.codigos)) << caso.consulta;
  }
  for (const auto& fila : lec.Filas(QStringLiteral("SELECT codigo FROM TSIGLASVIA"))) {
    EXPECT_EQ(fila[0].toString().size(), 2) << fila[0].toString().toStdString();
  }
}

// The operation keys valid in a month are those the record checks accept for
// it, and the library's columns hold the same keys and texts as the list's.
TEST(Tablas, OperationKeysAreValidInTheMonthsTheChecksAcceptThem) {
  struct Caso {
    int mes;
    QString claves;
  };
  const QString hasta2011 = QStringLiteral("ABCDEFGHIJKLMNOPQ");
  const QString desde2012 = hasta2011 + QStringLiteral("RSTUVWX");
  // The digits go in front and Z at the end because the query sorts by code and digits sort before
  // letters. There is no Y.
  const QString desde2014 = QStringLiteral("12345678") + desde2012 + QStringLiteral("Z");
  // The months lie on both sides of each change: 201112 still has the first set and 201201 the
  // second, and likewise 201312 and 201401.
  const std::vector<Caso> casos = {
      {200901, hasta2011}, {201112, hasta2011}, {201201, desde2012},
      {201312, desde2012}, {201401, desde2014}, {201712, desde2014},
  };
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  for (const Caso& caso : casos) {
    QString claves;
    // The first month counts and the last does not: a key whose valHasta is 201201 is valid in
    // 201112 but no longer in 201201. The month is bound twice, once for each question mark. The
    // lower-case table name works because SQLite ignores case in table names.
    for (const auto& fila :
         lec.Filas(QStringLiteral("SELECT codOpe FROM toperaciones WHERE valDesde <= ? "
                                  "AND valHasta > ? ORDER BY codOpe"),
                   {caso.mes, caso.mes})) {
      claves += fila[0].toString();
    }
    EXPECT_EQ(T(claves), T(caso.claves)) << caso.mes;
  }
  // IS NOT compares nulls as values. With <> a null on one side would make the condition null, and
  // the differing row would not be counted.
  const auto distintas = lec.Filas(QStringLiteral(
      "SELECT count(*) FROM TOperaciones WHERE codOpe IS NOT codigo OR desC IS NOT descripcionc "
      "OR desE IS NOT descripcione"));
  EXPECT_EQ(distintas.at(0).at(0).toInt(), 0);
}

TEST(Tablas, MeansOfCollectionAreValidFrom2014) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  const QString consulta =
      QStringLiteral("SELECT count(*) FROM tmediocobro WHERE valDesde <= ? AND valHasta > ?");
  EXPECT_EQ(lec.Filas(consulta, {201312, 201312}).at(0).at(0).toInt(), 0);
  // The four are the codes C, F, O and T that FixedCodeListsHoldTheirCodes expects.
  EXPECT_EQ(lec.Filas(consulta, {201401, 201401}).at(0).at(0).toInt(), 4);
}

TEST(Tablas, SettingsRowHoldsTheAddressesAndBackupTag) {
  ABRIR(lec, RutaBaseDatos("718Lec.mdb"), true);
  // The indexes below rely on the table's column order, which
  // ReferenceDatabaseHasItsTablesWithColumnsInOrder checks: the two addresses, then the backup
  // tag.
  const auto filas = lec.Filas(QStringLiteral("SELECT * FROM TGENERAL"));
  ASSERT_EQ(filas.size(), 1u);
  EXPECT_TRUE(filas[0][0].toString().startsWith(QStringLiteral("https://")));
  EXPECT_TRUE(filas[0][1].toString().startsWith(QStringLiteral("https://")));
  EXPECT_FALSE(filas[0][2].toString().isEmpty());
}

}  // namespace
