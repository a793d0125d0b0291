// The faults of a database file a user can meet, each made for real on a copy
// of the user database: its number, its text in both languages, the file left
// as it was and the technical detail in the fault log.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/TextoFalloBase.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/DanarBase.h"
#include "tests/support/program/Modales.h"

namespace {

using Kendrum::cConexionDAO;
using Kendrum::Fallo;

// Another copy of the program: a connection of its own to the same file.
class OtraCopia {
 public:
  explicit OtraCopia(const QString& ruta) {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNombre);
    base.setDatabaseName(ruta);
    EXPECT_TRUE(base.open());
  }
  ~OtraCopia() {
    QSqlDatabase::database(kNombre, false).close();
    QSqlDatabase::removeDatabase(kNombre);
  }
  void Ejecutar(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(kNombre, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
  }

 private:
  inline static const QString kNombre = QStringLiteral("otra-copia");
};

// The library's connection with `ruta` opened as the database `bd`.
cConexionDAO& Abierta(const QString& ruta, Kendrum::BD bd = Kendrum::bd718mod) {
  cConexionDAO& conexion = Kendrum::ConexionGlobal();
  conexion.mdb(bd);
  conexion.InicializaBD(ruta);
  return conexion;
}

// Overwrites the file at `ruta` with what no database engine reads as one;
// false when it cannot be written.
bool NoEsBase(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(QByteArray(8192, 'x'));
  return true;
}

// Every file of the folder with its contents' hash.
QStringList Estado(const QString& carpeta) {
  QStringList estado;
  for (const QFileInfo& info : QDir(carpeta).entryInfoList(QDir::Files, QDir::Name)) {
    QFile f(info.filePath());
    f.open(QIODevice::ReadOnly);
    estado << info.fileName() + u' ' +
                  QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
  }
  return estado;
}

// The temporary folder of the program, where the fault log goes, for the
// length of one case.
class CarpetaTemporal {
 public:
  CarpetaTemporal() : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", dir_.path().toUtf8()); }
  ~CarpetaTemporal() { qputenv("TMPDIR", anterior_); }
  // Every fault log written meanwhile.
  QString Registros() const {
    QString texto;
    for (const QString& log : QDir(dir_.path()).entryList({QStringLiteral("Error*.log")})) {
      QFile f(QDir(dir_.path()).filePath(log));
      f.open(QIODevice::ReadOnly);
      texto += QString::fromLatin1(f.readAll());
    }
    return texto;
  }

 private:
  QTemporaryDir dir_;
  QByteArray anterior_;
};

struct Caso {
  const char* nombre;
  // Brings the copy into the state the user meets (before the fault).
  std::function<void(Prueba::BasesPrueba&)> preparar;
  // What the program does when it meets the fault; runs with nothing open.
  std::function<void(Prueba::BasesPrueba&)> provocar;
  long numero;
  const char* tabla;    // the missing table the texts name
  const char* detalle;  // a piece of the engine's text the fault log keeps
};

const Caso kCasos[] = {
    {"busy at a save",
     {},
     [](Prueba::BasesPrueba& b) {
       cConexionDAO& conexion = Abierta(b.mod());
       OtraCopia otra(b.mod());
       otra.Ejecutar(QStringLiteral("BEGIN IMMEDIATE"));
       cConexionDAO::Transaccion transaccion(conexion);
     },
     Kendrum::FalloBaseOcupada,
     "",
     "BEGIN IMMEDIATE"},
    {"busy at open",
     {},
     [](Prueba::BasesPrueba& b) {
       OtraCopia otra(b.mod());
       otra.Ejecutar(QStringLiteral("BEGIN EXCLUSIVE"));
       Abierta(b.mod());
     },
     Kendrum::FalloBaseOcupada,
     "",
     "locked"},
    {"read-only at a write",
     {},
     [](Prueba::BasesPrueba& b) {
       cConexionDAO& conexion = Abierta(b.mod());
       // The engine's own read-only state: a read-only file cannot be made
       // for a user whom the system lets write everything.
       conexion.execute(QStringLiteral("PRAGMA query_only = 1"));
       conexion.execute(QStringLiteral("UPDATE tGeneral SET Idioma = ?"), 0, {QStringLiteral("E")});
     },
     Kendrum::FalloBaseSoloLectura,
     "",
     "UPDATE tGeneral"},
    {"read-only file at the check",
     [](Prueba::BasesPrueba& b) { QFile::setPermissions(b.mod(), QFile::ReadOwner); },
     [](Prueba::BasesPrueba& b) { cConexionDAO::ComprobarBase(b.mod(), Kendrum::TablasUsuario()); },
     Kendrum::FalloBaseSoloLectura, "", "solo lectura"},
    {"full disk at a save",
     {},
     [](Prueba::BasesPrueba& b) {
       cConexionDAO& conexion = Abierta(b.mod());
       auto paginas = conexion.openRecordset(QStringLiteral("PRAGMA page_count"));
       const int n = paginas->Campo(0).toInt();
       paginas->Close();
       // No page beyond those the file has: the disk is full.
       conexion.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(n));
       cConexionDAO::Transaccion transaccion(conexion);
       conexion.execute(QStringLiteral("INSERT INTO tGeneral (Idioma, ActOnline) VALUES (?, 0)"), 0,
                        {QString(200000, u'x')});
       transaccion.Confirmar();
     },
     Kendrum::FalloDiscoLleno,
     "",
     "INSERT INTO tGeneral"},
    {"damaged file at the check", [](Prueba::BasesPrueba& b) { Prueba::DanarBase(b.mod()); },
     [](Prueba::BasesPrueba& b) { cConexionDAO::ComprobarBase(b.mod(), Kendrum::TablasUsuario()); },
     Kendrum::FalloBaseDatos, "", "estructura"},
    {"damaged file at a query", [](Prueba::BasesPrueba& b) { Prueba::DanarBase(b.mod()); },
     [](Prueba::BasesPrueba& b) {
       auto rs = Abierta(b.mod()).openRecordset(QStringLiteral("SELECT NIF FROM tOperadores"));
       rs->Campo(0);
     },
     Kendrum::FalloBaseDatos, "", "malformed"},
    {"not a database", [](Prueba::BasesPrueba& b) { NoEsBase(b.mod()); },
     [](Prueba::BasesPrueba& b) { Abierta(b.mod()); }, Kendrum::FalloBaseDatos, "",
     "not a database"},
    {"missing table at the check",
     [](Prueba::BasesPrueba& b) { b.EjecutarMod(QStringLiteral("DROP TABLE tOperadores")); },
     [](Prueba::BasesPrueba& b) { cConexionDAO::ComprobarBase(b.mod(), Kendrum::TablasUsuario()); },
     Kendrum::FalloTablaNoEncontrada, "tOperadores", "no such table"},
    {"missing table at a query",
     [](Prueba::BasesPrueba& b) { b.EjecutarMod(QStringLiteral("DROP TABLE tdpfe")); },
     [](Prueba::BasesPrueba& b) {
       Abierta(b.mod()).openRecordset(QStringLiteral("SELECT count(*) FROM tdpfe WHERE CSCI = ?"),
                                      0, {1});
     },
     Kendrum::FalloTablaNoEncontrada, "tdpfe", "SELECT count(*) FROM tdpfe"},
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class FallosBase : public ::testing::TestWithParam<Caso> {};

// A busy database is met at once: how long the library waits for the other
// copy is tested beside the connection.
class EsperaOcupadaCorta {
 public:
  EsperaOcupadaCorta() { cConexionDAO::EsperaOcupadaMs = 50; }
  ~EsperaOcupadaCorta() { cConexionDAO::EsperaOcupadaMs = anterior_; }

 private:
  int anterior_ = cConexionDAO::EsperaOcupadaMs;
};

TEST_P(FallosBase, NumberedNamedInBothLanguagesLoggedAndNothingChanged) {
  const Caso& caso = GetParam();
  const EsperaOcupadaCorta espera;
  Prueba::BasesPrueba bases;
  if (caso.preparar) caso.preparar(bases);
  const QStringList antes = Estado(bases.carpeta());
  const QString ruta = QFileInfo(bases.mod()).absoluteFilePath();

  std::optional<Fallo> fallo;
  try {
    caso.provocar(bases);
  } catch (const Fallo& f) {
    fallo = f;
  }
  cConexionDAO::CerrarTodas();
  ASSERT_TRUE(fallo) << "no fault";
  EXPECT_EQ(fallo->Numero(), caso.numero) << fallo->what();
  EXPECT_TRUE(Kendrum::EsFalloDeBase(fallo->Numero()));
  EXPECT_EQ(fallo->BaseDatos(), ruta);
  EXPECT_EQ(fallo->Tabla(), QString::fromLatin1(caso.tabla));
  EXPECT_EQ(Estado(bases.carpeta()), antes) << "the file changed or a file was left";

  const QString castellano = TextoFalloBase(*fallo, 0);
  const QString euskera = TextoFalloBase(*fallo, 10000);
  EXPECT_NE(castellano, euskera);
  for (const QString& texto : {castellano, euskera}) {
    EXPECT_TRUE(texto.contains(ruta)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromLatin1(caso.tabla))) << texto.toStdString();
    for (const char* tecnico : {"SELECT", "INSERT", "UPDATE", "BEGIN", "PRAGMA", "database "})
      EXPECT_FALSE(texto.contains(QString::fromLatin1(tecnico))) << texto.toStdString();
  }
  EXPECT_TRUE(castellano.contains(QStringLiteral("base de datos")));
  EXPECT_TRUE(euskera.contains(QStringLiteral("datu-base")));

  // Met by a window's event: the user reads the text, the log keeps the rest.
  CarpetaTemporal temporal;
  for (const int idioma : {0, 10000}) {
    BaseIdioma = idioma;
    QString mostrado;
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* v) {
      mostrado = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
      Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
    });
    AtenderEvento(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.cmdGuardar_Click"),
                  [&] { throw *fallo; });
    EXPECT_EQ(mostrado, idioma == 0 ? castellano : euskera);
  }
  BaseIdioma = 0;
  const QString registro = temporal.Registros();
  EXPECT_TRUE(registro.contains(QString::fromLatin1(caso.detalle))) << registro.toStdString();
  EXPECT_TRUE(registro.contains(QStringLiteral("frmPrueba.cmdGuardar_Click")));
}

INSTANTIATE_TEST_SUITE_P(Casos, FallosBase, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& prueba) {
                           QString nombre = QString::fromLatin1(prueba.param.nombre);
                           nombre.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")),
                                          QString());
                           return nombre.toStdString();
                         });

// A damaged or incomplete database is told with what mends it: the user
// database comes back from a backup; the reference database, which the
// program's backup does not hold, comes with the program.
TEST(FallosBase, ADamagedDatabaseIsToldWithWhatMendsIt) {
  const char* const kCopia = "Restaure una copia de seguridad.";
  const char* const kCopiaEu = "Leheneratu segurtasun kopia bat.";
  const char* const kPrograma =
      "Esta base de datos viene con el programa: instale de nuevo el programa o copie el fichero "
      "718Lec.mdb de otra instalación que funcione.";
  const char* const kProgramaEu =
      "Datu-base hau programarekin batera dator: instalatu berriro programa, edo kopiatu "
      "718Lec.mdb fitxategia ondo dabilen beste instalazio batetik.";
  const struct {
    const char* que;
    bool lectura;       // the reference database, else the user database
    const char* tabla;  // dropped; none: the file is no database
    const char* castellano;
    const char* euskera;
    const char* remedio;
    const char* remedioEu;
  } casos[] = {
      {"a damaged user database", false, nullptr, "La base de datos %1 está dañada.",
       "%1 datu-basea hondatuta dago.", kCopia, kCopiaEu},
      {"a user database without a table", false, "tdpfe",
       "A la base de datos %1 le falta la tabla tdpfe.", "%1 datu-baseari tdpfe taula falta zaio.",
       kCopia, kCopiaEu},
      {"a damaged reference database", true, nullptr, "La base de datos %1 está dañada.",
       "%1 datu-basea hondatuta dago.", kPrograma, kProgramaEu},
      {"a reference database without a table", true, "TPaises",
       "A la base de datos %1 le falta la tabla TPaises.",
       "%1 datu-baseari TPaises taula falta zaio.", kPrograma, kProgramaEu},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Prueba::BasesPrueba bases;
    const QString ruta = QFileInfo(c.lectura ? bases.lec() : bases.mod()).absoluteFilePath();
    if (c.tabla) {
      OtraCopia(ruta).Ejecutar(QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.tabla)));
    } else {
      ASSERT_TRUE(NoEsBase(ruta));
    }
    std::optional<Fallo> fallo;
    try {
      Abierta(ruta, c.lectura ? Kendrum::bd718lec : Kendrum::bd718mod)
          .openRecordset(QStringLiteral("SELECT count(*) FROM %1")
                             .arg(QLatin1String(c.tabla ? c.tabla : "sqlite_master")));
    } catch (const Fallo& f) {
      fallo = f;
    }
    cConexionDAO::CerrarTodas();
    // The connection selects the user database again, as the other tests
    // find it.
    Kendrum::ConexionGlobal().mdb(Kendrum::bd718mod);
    ASSERT_TRUE(fallo) << "no fault";
    EXPECT_EQ(TextoFalloBase(*fallo, 0),
              QString::fromUtf8(c.castellano).arg(ruta) + u' ' + QString::fromUtf8(c.remedio));
    EXPECT_EQ(TextoFalloBase(*fallo, 10000),
              QString::fromUtf8(c.euskera).arg(ruta) + u' ' + QString::fromUtf8(c.remedioEu));
  }
}

TEST(FallosBase, OtherFaultsHaveNoTextOfTheirOwn) {
  for (const long numero :
       {3075L, 53L, 3343L}) {  // a failed statement, a missing file, a bad format
    const Fallo f(numero, Kendrum::kOrigenKendrum, QStringLiteral("x"));
    EXPECT_FALSE(Kendrum::EsFalloDeBase(numero));
    EXPECT_TRUE(TextoFalloBase(f, 0).isEmpty());
    EXPECT_TRUE(TextoFalloBase(f, 10000).isEmpty());
  }
}

}  // namespace
