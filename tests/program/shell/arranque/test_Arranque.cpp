/*
 * Exercises start-up from the choice of folders to the main window, mostly on a temporary
 * installation built for the case. InicializarTodo is tested for the paths it sets and the faults
 * it throws; Arrancar is run whole and returns 1 after telling a fault or 0 with the main window
 * open. Databases are altered through separate connections before start-up opens them. Message
 * boxes block, so whatever answers them must exist before Arrancar is called. TMPDIR, Qt's texts
 * and objActOnline() outlive a test, so small guard objects put them back.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/ActualizacionOnline.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/arranque/TextosQt.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/TiemposInicioPrueba.h"

namespace {

// Without "cliente" in the path, /Tablas/ is added to its end. Otherwise the path is cut one
// character before the first match, in upper or lower case, which normally drops the slash. In
// /opt/Prog/cliente the match is at 10, so 9 characters stay: /opt/Prog. In /opt/Prog/Miscliente
// it is at 13, so 12 stay: /opt/Prog/Mi.
TEST(RutaTablasDe, TheClienteRule) {
  const struct {
    const char* programa;
    const char* tablas;
  } casos[] = {
      {"/opt/Prog", "/opt/Prog/Tablas/"},
      {"/opt/Prog/bin", "/opt/Prog/bin/Tablas/"},
      {"/opt/Prog/cliente", "/opt/Prog/Tablas/"},
      {"/opt/Prog/CLIENTE", "/opt/Prog/Tablas/"},
      {"/opt/Prog/Cliente1", "/opt/Prog/Tablas/"},
      {"/opt/Prog/cliente/bin", "/opt/Prog/Tablas/"},
      {"/opt/Prog/Miscliente", "/opt/Prog/Mi/Tablas/"},  // cut by position, not at a folder
      {"/opt/clientes/a/cliente", "/opt/Tablas/"},       // the first occurrence decides
      {"/cliente", "/Tablas/"},
      {"/opt/client/e", "/opt/client/e/Tablas/"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(RutaTablasDe(QString::fromUtf8(caso.programa)), QString::fromUtf8(caso.tablas))
        << caso.programa;
}

// A program folder with its Tablas folder (holding the databases named), a
// home and a temporary folder, all inside one temporary folder.
class Instalacion {
 public:
  // Naming fewer databases leaves the others out, which is how the tests make a missing one. The
  // telematica folder is not made here, so a test can see start-up create it.
  explicit Instalacion(const QStringList& bases = {QStringLiteral("718Mod.mdb"),
                                                   QStringLiteral("718Lec.mdb")},
                       const QString& carpetaPrograma = QStringLiteral("prog")) {
    QDir raiz(dir_.path());
    raiz.mkpath(carpetaPrograma + QStringLiteral("/Tablas"));
    raiz.mkpath(QStringLiteral("home"));
    raiz.mkpath(QStringLiteral("tmp"));
    // Filled by position: the program folder, the home and the temporary folder, in the order
    // Lugares declares them.
    lugares_ = {raiz.filePath(carpetaPrograma), raiz.filePath(QStringLiteral("home")),
                raiz.filePath(QStringLiteral("tmp"))};
    for (const QString& base : bases) {
      const QString destino = Tablas() + base;
      QFile::copy(Prueba::CarpetaEjecucion() + QStringLiteral("/Tablas/") + base, destino);
      // QFile::copy carries over the permissions of the source, so a copy of a read-only database
      // could not be altered by the tests without this.
      QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    }
  }
  // The destructor body runs before the members are destroyed, so the connections are closed
  // before dir_ deletes the files they use.
  ~Instalacion() { Kendrum::cConexionDAO::CerrarTodas(); }

  const Lugares& lugares() const { return lugares_; }
  QString Tablas() const { return lugares_.programa + QStringLiteral("/Tablas/"); }
  QString Telematica() const { return lugares_.personal + QStringLiteral("/telematica"); }
  QString Raiz() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  Lugares lugares_;
};

TEST(InicializarTodo, SetsThePlacesAndCreatesTheTelematicFolder) {
  Instalacion instalacion;
  // Makes sure the folder is absent first; otherwise finding it afterwards would prove nothing.
  ASSERT_FALSE(QFileInfo::exists(instalacion.Telematica()));
  InicializarTodo(instalacion.lugares());
  EXPECT_TRUE(QFileInfo(instalacion.Telematica()).isDir());
  EXPECT_EQ(RutaTelematica, instalacion.Telematica());
  EXPECT_EQ(RutaTablas, instalacion.Tablas());
  EXPECT_EQ(RutaMdbMod, instalacion.Tablas() + QStringLiteral("718Mod.mdb"));
  EXPECT_EQ(RutaMdbLec, instalacion.Tablas() + QStringLiteral("718Lec.mdb"));
}

TEST(InicializarTodo, AnExistingTelematicFolderIsLeftAsItIs) {
  Instalacion instalacion;
  QDir().mkpath(instalacion.Telematica());
  QFile presentado(instalacion.Telematica() + QStringLiteral("/718.txt"));
  ASSERT_TRUE(presentado.open(QIODevice::WriteOnly));
  presentado.write("registro");
  presentado.close();
  InicializarTodo(instalacion.lugares());
  EXPECT_TRUE(QFileInfo::exists(presentado.fileName()));
  // The whole list is compared, so a file added to the folder would fail the test as well as one
  // removed.
  EXPECT_EQ(QDir(instalacion.Telematica()).entryList(QDir::Files),
            QStringList{QStringLiteral("718.txt")});
}

TEST(InicializarTodo, AProgramInAClienteFolderUsesTheTablasBesideIt) {
  // The Tablas folder inside Cliente1 is left empty and the databases go one level up. Looking in
  // the wrong folder would therefore end in a missing database fault.
  Instalacion instalacion({}, QStringLiteral("Cliente1"));
  QDir(instalacion.Raiz()).mkpath(QStringLiteral("Tablas"));
  for (const char* base : {"718Mod.mdb", "718Lec.mdb"})
    QFile::copy(Prueba::CarpetaEjecucion() + QStringLiteral("/Tablas/") + QString::fromLatin1(base),
                instalacion.Raiz() + QStringLiteral("/Tablas/") + QString::fromLatin1(base));
  InicializarTodo(instalacion.lugares());
  EXPECT_EQ(RutaMdbMod, instalacion.Raiz() + QStringLiteral("/Tablas/718Mod.mdb"));
}

TEST(InicializarTodo, AMissingDatabaseIsAFaultNamingItAndNothingIsCreated) {
  // With both databases missing the fault names 718Mod.mdb, so that one is looked for first.
  const struct {
    QStringList presentes;
    const char* falta;
  } casos[] = {
      {{QStringLiteral("718Lec.mdb")}, "718Mod.mdb"},
      {{QStringLiteral("718Mod.mdb")}, "718Lec.mdb"},
      {{}, "718Mod.mdb"},
  };
  for (const auto& caso : casos) {
    Instalacion instalacion(caso.presentes);
    const QString ruta = instalacion.Tablas() + QString::fromLatin1(caso.falta);
    try {
      InicializarTodo(instalacion.lugares());
      // Does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no fault for " << caso.falta;
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), Kendrum::FalloArchivoNoEncontrado);
      // The description opens with the method's name and a blank, which lets a caller put its own
      // name in front, as the text "General.Main General.InicializarTodo " shows in the Arrancar
      // test.
      EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("General.InicializarTodo ")))
          << f.what();
      EXPECT_TRUE(f.Descripcion().contains(ruta)) << f.what();
      EXPECT_TRUE(f.Descripcion().endsWith(QStringLiteral("\r\n")));
    }
    // SQLite creates a missing file when it opens it for writing, so the files have to be looked
    // for before a connection is opened. An unchanged list shows that no empty database was made.
    EXPECT_EQ(QDir(instalacion.Tablas()).entryList(QDir::Files), caso.presentes);
  }
}

TEST(InicializarTodo, ATelematicFolderThatCannotBeCreatedIsAFaultNamingIt) {
  Instalacion instalacion;
  Lugares lugares = instalacion.lugares();
  lugares.personal = instalacion.Raiz() + QStringLiteral("/un-archivo");
  // An ordinary file stands where the home folder should be, so no folder can be made under it,
  // whatever rights the user running the tests has.
  QFile archivo(lugares.personal);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.close();
  try {
    InicializarTodo(lugares);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains(lugares.personal + QStringLiteral("/telematica")))
        << f.what();
  }
}

// Closes the message box start-up shows and keeps its text.
class CajaDeMensaje {
 public:
  // Arrancar does not return while its box is open, but the box runs an event loop in which this
  // timer still fires. Every 20 ms it looks for an active message box, copies its text and first
  // button, and then accepts it. With several boxes the last text is the one kept.
  CajaDeMensaje() {
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      // Other modal windows give null in the cast and stay open, so a test that expects one must
      // answer it by other means.
      if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texto_ = caja->text();
        if (!caja->buttons().isEmpty()) boton_ = caja->buttons().constFirst()->text();
        caja->accept();
      }
    });
    reloj_.start(20);
  }
  const QString& texto() const { return texto_; }
  const QString& boton() const { return boton_; }

 private:
  QTimer reloj_;
  QString texto_;
  QString boton_;
};

TEST(Arrancar, AMissingDatabaseEndsStartUpWithItsNumberAndPathAndCreatesNothing) {
  for (const char* falta : {"718Mod.mdb", "718Lec.mdb"}) {
    const QString presente = QString::fromLatin1(falta) == QStringLiteral("718Mod.mdb")
                                 ? QStringLiteral("718Lec.mdb")
                                 : QStringLiteral("718Mod.mdb");
    Instalacion instalacion({presente});
    IdiomaPrueba idioma(kCastellano);
    CajaDeMensaje caja;
    EXPECT_EQ(Arrancar(instalacion.lugares()), 1);
    const QString ruta = instalacion.Tablas() + QString::fromLatin1(falta);
    // The fault number comes first, then the names of the methods it passed through, the outermost
    // first.
    EXPECT_TRUE(
        caja.texto().startsWith(QStringLiteral("53 - General.Main General.InicializarTodo ")))
        << caja.texto().toStdString();
    EXPECT_TRUE(caja.texto().contains(ruta)) << caja.texto().toStdString();
    EXPECT_EQ(caja.boton(), QStringLiteral("Aceptar"));  // Qt's own button, in Spanish
    // The list still holds just the database that was there, so a failed start has not created the
    // other.
    EXPECT_EQ(QDir(instalacion.Tablas()).entryList(QDir::Files), QStringList{presente});
    EXPECT_EQ(MDI718::Instancia(), nullptr);
  }
}

// Runs one statement directly on a database file, with its bound values.
void Ejecutar(const QString& base, const QString& sql, const QVariantList& valores = {}) {
  {
    QSqlDatabase conexion =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("directa"));
    conexion.setDatabaseName(base);
    ASSERT_TRUE(conexion.open());
    QSqlQuery consulta(conexion);
    consulta.prepare(sql);
    // Values are bound by position, so the list must follow the order of the question marks in the
    // statement.
    for (const QVariant& valor : valores) consulta.addBindValue(valor);
    ASSERT_TRUE(consulta.exec());
  }
  // The name has to be free again for the next call, and the block above has already destroyed the
  // connection and query that used it.
  QSqlDatabase::removeDatabase(QStringLiteral("directa"));
}

// Stores the language, and the update-at-start flag as chosen (0) so that
// start-up meets neither the language window nor the network.
void GuardarIdioma(const QString& base, const QString& codigo) {
  Ejecutar(base, QStringLiteral("UPDATE tGeneral SET Idioma = ?, ActOnline = 0"), {codigo});
}

// The fault log of start-up goes to the installation's temporary folder for
// the length of a test; answers the text of the one log written.
class RegistroDeArranque {
 public:
  // On Unix the temporary folder is taken from TMPDIR, so changing it sends the log to a folder
  // that starts empty and belongs to this installation.
  explicit RegistroDeArranque(const Instalacion& instalacion)
      : carpeta_(instalacion.lugares().temporal), anterior_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", carpeta_.toUtf8());
  }
  ~RegistroDeArranque() { qputenv("TMPDIR", anterior_); }
  QByteArray Texto() const {
    const QStringList logs = QDir(carpeta_).entryList({QStringLiteral("Error*.log")});
    // With no log, or more than one, the answer is empty, so a check for some text in it fails
    // instead of reading an arbitrary file.
    if (logs.size() != 1) return {};
    QFile f(QDir(carpeta_).filePath(logs.first()));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

 private:
  QString carpeta_;
  // Taken in the initialiser list, before the constructor body replaces the variable; read later
  // it would hold the new folder.
  QByteArray anterior_;
};

TEST(Arrancar, AUserDatabaseWithoutATableEndsStartUpNamingTheTableAndTheFile) {
  for (const auto& [idioma, texto] :
       {std::pair{"C", "A la base de datos %1 le falta la tabla tdpfe."},
        std::pair{"E", "%1 datu-baseari tdpfe taula falta zaio."}}) {
    SCOPED_TRACE(idioma);
    Instalacion instalacion;
    // The full path is needed twice: to alter the database and to fill %1 in the expected message.
    const QString ruta = instalacion.Tablas() + QStringLiteral("718Mod.mdb");
    GuardarIdioma(ruta, QString::fromLatin1(idioma));
    Ejecutar(ruta, QStringLiteral("DROP TABLE tdpfe"));
    // Declared after the installation and so destroyed before it: TMPDIR is put back before the
    // folder it names is deleted.
    RegistroDeArranque registro(instalacion);
    // The interface starts in Spanish, so the Basque message in the second case can come only from
    // the language stored in the database.
    IdiomaPrueba enCastellano(kCastellano);
    CajaDeMensaje caja;
    EXPECT_EQ(Arrancar(instalacion.lugares()), 1);
    EXPECT_TRUE(
        caja.texto().startsWith(QStringLiteral("3078 - ") + QString::fromUtf8(texto).arg(ruta)))
        << caja.texto().toStdString();
    // The user is told the table and the file, without the names of the methods.
    EXPECT_FALSE(caja.texto().contains(QStringLiteral("General.Main")))
        << caja.texto().toStdString();
    // Where the fault arose is for the log.
    EXPECT_TRUE(registro.Texto().contains("General.Main General.ComprobarBaseUsuario"))
        << registro.Texto().toStdString();
    EXPECT_EQ(MDI718::Instancia(), nullptr);
    // topLevelWidgets() lists hidden windows too, so the splash must have been destroyed, not
    // merely hidden.
    for (const QWidget* ventana : QApplication::topLevelWidgets())
      EXPECT_NE(ventana->objectName(), QStringLiteral("frmInicio_718"));
  }
}

// Tells whether a window of the given name was painted, and whether the
// message box of a fault had appeared by then.
class Pintada : public QObject {
 public:
  explicit Pintada(const char* nombre) : nombre_(QString::fromLatin1(nombre)) {
    // A filter on the application sees the events of every widget in the main thread, so the
    // splash can be watched although start-up creates it itself.
    qApp->installEventFilter(this);
  }
  ~Pintada() override { qApp->removeEventFilter(this); }
  bool pintada = false;
  bool conMensaje = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // Only the first paint counts. A later one, with the fault's box already open, must not change
    // conMensaje.
    if (!pintada && evento->type() == QEvent::Paint && objeto->objectName() == nombre_) {
      pintada = true;
      conMensaje = QApplication::activeModalWidget() != nullptr;
    }
    // False lets the event go on to its widget; true would keep the window from being painted.
    return false;
  }

 private:
  QString nombre_;
};

TEST(Arrancar, TheSplashShowsBeforeTheUserDatabaseIsCheckedAndGoesWithItsFault) {
  Instalacion instalacion;
  const QString ruta = instalacion.Tablas() + QStringLiteral("718Mod.mdb");
  GuardarIdioma(ruta, QStringLiteral("C"));
  // The missing table makes the check of the user database fail, and that gives the moment against
  // which the splash is timed.
  Ejecutar(ruta, QStringLiteral("DROP TABLE tdpfr"));
  RegistroDeArranque registro(instalacion);
  IdiomaPrueba enCastellano(kCastellano);
  CajaDeMensaje caja;
  Pintada presentacion("frmInicio_718");
  EXPECT_EQ(Arrancar(instalacion.lugares()), 1);
  // The two flags together give the order: the splash was painted, and no modal window was open at
  // its first paint, so it was on screen before the fault was told.
  EXPECT_TRUE(presentacion.pintada) << "the check runs while the splash shows";
  EXPECT_FALSE(presentacion.conMensaje);
  EXPECT_TRUE(caja.texto().startsWith(QStringLiteral("3078 - ")) && caja.texto().contains(ruta))
      << caja.texto().toStdString();
  EXPECT_TRUE(registro.Texto().contains("General.Main General.ComprobarBaseUsuario"))
      << registro.Texto().toStdString();
  EXPECT_EQ(MDI718::Instancia(), nullptr);
  for (const QWidget* ventana : QApplication::topLevelWidgets())
    EXPECT_NE(ventana->objectName(), QStringLiteral("frmInicio_718"));
}

TEST(Arrancar, AUserDatabaseThatIsNoDatabaseEndsStartUpNamingItAndIsLeftAsItWas) {
  // The user database is left out of the copy because a plain text file is written under its name
  // below.
  Instalacion instalacion({QStringLiteral("718Lec.mdb")});
  const QString ruta = instalacion.Tablas() + QStringLiteral("718Mod.mdb");
  QFile danada(ruta);
  ASSERT_TRUE(danada.open(QIODevice::WriteOnly));
  danada.write("esto no es una base de datos");
  danada.close();
  RegistroDeArranque registro(instalacion);
  IdiomaPrueba idioma(kCastellano);
  CajaDeMensaje caja;
  EXPECT_EQ(Arrancar(instalacion.lugares()), 1);
  EXPECT_EQ(caja.texto(), QStringLiteral("3049 - La base de datos %1 está dañada. Restaure una "
                                         "copia de seguridad.")
                              .arg(ruta));
  // The damage may come to light on opening the file or in the check that follows, so either
  // origin is accepted in the log.
  EXPECT_TRUE(registro.Texto().contains(" - General.Main ") ||
              registro.Texto().contains("General.Main General.ComprobarBaseUsuario"))
      << registro.Texto().toStdString();
  ASSERT_TRUE(danada.open(QIODevice::ReadOnly));
  // The same bytes must still be there: start-up has neither repaired nor replaced the file.
  EXPECT_EQ(danada.readAll(), QByteArray("esto no es una base de datos"));
  EXPECT_EQ(MDI718::Instancia(), nullptr);
}

// The reference database is not in the program's backup: a damaged one is
// told with what mends it, in the stored language.
TEST(Arrancar, ADamagedReferenceDatabaseEndsStartUpSayingItComesWithTheProgram) {
  // Start-up installs Qt's texts in the stored language: the tests after
  // this one find the Spanish ones again, whatever an assertion does.
  struct TextosQtEnCastellano {
    ~TextosQtEnCastellano() { InstalarTextosQt(kCastellano); }
  } textosQt;
  const struct {
    const char* idioma;
    const char* texto;
    const char* boton;  // Qt's own, in the same language
  } casos[] = {
      {"C",
       "3049 - La base de datos %1 está dañada. Esta base de datos viene con el programa: "
       "instale de nuevo el programa o copie el fichero 718Lec.mdb de otra instalación que "
       "funcione.",
       "Aceptar"},
      {"E",
       "3049 - %1 datu-basea hondatuta dago. Datu-base hau programarekin batera dator: instalatu "
       "berriro programa, edo kopiatu 718Lec.mdb fitxategia ondo dabilen beste instalazio "
       "batetik.",
       "Ados"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    Instalacion instalacion;
    // The language is kept in the user database, which is intact here, so it can still be read
    // when the reference database cannot.
    GuardarIdioma(instalacion.Tablas() + QStringLiteral("718Mod.mdb"),
                  QString::fromLatin1(c.idioma));
    const QString ruta = instalacion.Tablas() + QStringLiteral("718Lec.mdb");
    QFile danada(ruta);
    ASSERT_TRUE(danada.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Replaces the copied database with bytes that do not begin with the header of a SQLite file,
    // so it exists but cannot be read as one.
    danada.write(QByteArray(8192, 'x'));
    danada.close();
    RegistroDeArranque registro(instalacion);
    IdiomaPrueba enCastellano(kCastellano);
    CajaDeMensaje caja;
    EXPECT_EQ(Arrancar(instalacion.lugares()), 1);
    // The whole text is compared, so method names in front or a trailing addition would fail here.
    EXPECT_EQ(caja.texto(), QString::fromUtf8(c.texto).arg(ruta));
    EXPECT_EQ(caja.boton(), QString::fromLatin1(c.boton));
    EXPECT_EQ(MDI718::Instancia(), nullptr);
  }
}

TEST(Arrancar, ShowsTheSplashThenTheMainWindowInTheStoredLanguage) {
  const struct {
    const char* guardado;
    int32_t base;
    // Number of the title in the string table; the Basque one is 10000 above the Spanish, 10127
    // against 127.
    int titulo;
    const char* deshacer;  // Qt's own text, first of a text box's context menu
  } casos[] = {{"C", kCastellano, 127, "&Deshacer"}, {"E", kEuskera, 10127, "&Desegin"}};
  for (const auto& caso : casos) {
    Instalacion instalacion;
    GuardarIdioma(instalacion.Tablas() + QStringLiteral("718Mod.mdb"),
                  QString::fromLatin1(caso.guardado));
    IdiomaPrueba idioma(kCastellano);
    // The splash's real minimum is its own test's.
    const Prueba::TiemposInicioPrueba tiempos;
    bool inicioVisto = false;
    QTimer mirar;
    // The splash comes and goes inside Arrancar, so it can be seen only by a timer that fires
    // while start-up handles events. Once seen, the flag stays set.
    QObject::connect(&mirar, &QTimer::timeout, [&inicioVisto] {
      for (const QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == QStringLiteral("frmInicio_718") && ventana->isVisible())
          inicioVisto = true;
    });
    mirar.start(5);
    QElapsedTimer reloj;
    reloj.start();
    // Returns with the main window still open, so the checks that follow can examine it and the
    // test has to close it.
    ASSERT_EQ(Arrancar(instalacion.lugares()), 0);
    mirar.stop();
    EXPECT_TRUE(inicioVisto);
    // The time covers the whole of Arrancar, so it cannot be shorter than the least time the
    // splash stays up.
    EXPECT_GE(reloj.elapsed(), Prueba::TiemposInicioPrueba::kMinimoMs);
    EXPECT_EQ(BaseIdioma, caso.base);
    MDI718* principal = MDI718::Instancia();
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isVisible());
    // Over the whole screen, where the working windows fit.
    EXPECT_EQ(principal->size(), principal->screen()->availableGeometry().size());
    EXPECT_EQ(principal->windowTitle(), TablaCadenas::Texto(caso.titulo));
    QLineEdit caja;
    const std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    // A menu text may carry its shortcut after a tab, as in "&Deshacer", tab, "Ctrl+Z". The part
    // before the tab is compared, so the shortcut does not matter.
    EXPECT_EQ(menu->actions().value(0)->text().section(u'\t', 0, 0),
              QString::fromUtf8(caso.deshacer));
    EXPECT_TRUE(QFileInfo(instalacion.Telematica()).isDir());
    for (const QWidget* ventana : QApplication::topLevelWidgets())
      EXPECT_NE(ventana->objectName(), QStringLiteral("frmInicio_718"));
    principal->close();
    // No event loop runs at this point, so the deletion that closing leaves pending is delivered
    // by hand. Without it Instancia() would still give the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MDI718::Instancia(), nullptr);
  }
}

// The first value of a query run directly on a database file.
QString Consultar(const QString& base, const QString& sql) {
  // Declared outside the block so that it outlives the connection, which must be destroyed before
  // its name is removed.
  QString valor;
  {
    QSqlDatabase conexion =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("consulta"));
    conexion.setDatabaseName(base);
    EXPECT_TRUE(conexion.open());
    QSqlQuery consulta(conexion);
    // An ASSERT would not compile here, since it returns without a value and this function gives
    // back a QString.
    EXPECT_TRUE(consulta.exec(sql) && consulta.next()) << sql.toStdString();
    valor = consulta.value(0).toString();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("consulta"));
  return valor;
}

// Closes the main window start-up left on screen.
void CerrarPrincipal() {
  // With no main window there is nothing to close, so this can be called whether or not start-up
  // left one.
  if (MDI718* principal = MDI718::Instancia()) principal->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Arrancar, APreferenceThatCannotBeConvertedIsTakenAsItsDefaultAndLeftAsStored) {
  // SQLite lets a column hold values of other types, hence the text and blob cases. 70000 is a
  // valid number but beyond 32767, the most a 16-bit integer holds. ActOnline falls back to 0,
  // Idioma to Spanish and URLAct to an empty address.
  const struct {
    const char* nombre;
    bool referencia;         // in the reference database's TGENERAL
    const char* asignacion;  // over Idioma 'E' and ActOnline 0
    int32_t idioma;          // the interface language once started
    bool conDireccion;       // the update address was read
  } casos[] = {
      {"ActOnline 70000", false, "ActOnline = 70000", kEuskera, true},
      {"ActOnline 1e20", false, "ActOnline = 1e20", kEuskera, true},
      {"ActOnline 1e300", false, "ActOnline = 1e300", kEuskera, true},
      {"ActOnline text", false, "ActOnline = 'abc'", kEuskera, true},
      {"ActOnline blob", false, "ActOnline = x'00ff10'", kEuskera, true},
      {"ActOnline null", false, "ActOnline = NULL", kEuskera, true},
      {"Idioma null", false, "Idioma = NULL", kCastellano, true},
      {"URLAct null", true, "URLAct = NULL", kEuskera, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Instalacion instalacion;
    const QString mod = instalacion.Tablas() + QStringLiteral("718Mod.mdb");
    const QString lec = instalacion.Tablas() + QStringLiteral("718Lec.mdb");
    // Every case starts from Basque, so a fall back to Spanish can be seen when Idioma is the
    // value that fails.
    GuardarIdioma(mod, QStringLiteral("E"));
    const QString base = caso.referencia ? lec : mod;
    Ejecutar(base, QStringLiteral("UPDATE %1 SET %2")
                       .arg(caso.referencia ? "TGENERAL" : "tGeneral")
                       .arg(QString::fromLatin1(caso.asignacion)));
    // quote() writes a value as a SQL literal, so NULL, text and blobs stay distinct when compared
    // as text. It also keeps the joined result from turning into NULL: with Idioma NULL and
    // ActOnline 0 the row reads NULL0.
    const QString fila =
        caso.referencia ? QStringLiteral("SELECT quote(URLAct) FROM TGENERAL")
                        : QStringLiteral("SELECT quote(Idioma) || quote(ActOnline) FROM tGeneral");
    const QString guardado = Consultar(base, fila);
    IdiomaPrueba enCastellano(kCastellano);
    const Prueba::TiemposInicioPrueba tiempos;
    // No box is expected; should one appear, it is closed instead of blocking the test, and its
    // text is printed with the failure below.
    CajaDeMensaje caja;
    ASSERT_EQ(Arrancar(instalacion.lugares()), 0) << caja.texto().toStdString();
    ASSERT_NE(MDI718::Instancia(), nullptr);
    EXPECT_TRUE(MDI718::Instancia()->isVisible());
    EXPECT_EQ(objActOnline().ActOnline, 0);
    EXPECT_EQ(BaseIdioma, caso.idioma);
    EXPECT_EQ(objGeneral().IDI(),
              caso.idioma == kEuskera ? QStringLiteral("E") : QStringLiteral("C"));
    // An unreadable address does not stop start-up: the fault is kept in FalloURLAct and the
    // address stays empty.
    EXPECT_EQ(objActOnline().FalloURLAct.has_value(), !caso.conDireccion);
    EXPECT_EQ(objActOnline().URLAct.isEmpty(), !caso.conDireccion);
    CerrarPrincipal();
    // Read again after the main window has closed, so a value written while closing would be
    // noticed too.
    EXPECT_EQ(Consultar(base, fila), guardado) << "the default was stored";
  }
}

TEST(Arrancar, WithoutAReadableUpdateAddressTheCheckAtStartNamesTheReferenceDatabase) {
  // The check at start that start-up reads here is this test's alone: the
  // tests after it in the same process start without it.
  struct SinComprobacion {
    ~SinComprobacion() { objActOnline() = cActOnline(); }
  } sinComprobacion;
  for (const auto& [codigo, idioma, texto] :
       {std::tuple{"C", kCastellano, "La base de datos %1 está dañada."},
        std::tuple{"E", kEuskera, "%1 datu-basea hondatuta dago."}}) {
    SCOPED_TRACE(codigo);
    Instalacion instalacion;
    const QString lec = instalacion.Tablas() + QStringLiteral("718Lec.mdb");
    // GuardarIdioma would set ActOnline to 0 and so skip the check at start; here it has to be 1
    // for the check to run.
    Ejecutar(instalacion.Tablas() + QStringLiteral("718Mod.mdb"),
             QStringLiteral("UPDATE tGeneral SET Idioma = ?, ActOnline = 1"),
             {QString::fromLatin1(codigo)});
    Ejecutar(lec, QStringLiteral("UPDATE TGENERAL SET URLAct = NULL"));
    RegistroDeArranque registro(instalacion);
    IdiomaPrueba enCastellano(kCastellano);
    const Prueba::TiemposInicioPrueba tiempos;
    QString mostrado;
    // This is the program's own message window, not a QMessageBox, so CajaDeMensaje would not
    // answer it. The text is copied before the click closes the window.
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&mostrado](QWidget* v) {
      mostrado = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText();
      Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
    });
    // The result is 0 because a failed update check is told to the user and start-up then goes on
    // to the main window.
    ASSERT_EQ(Arrancar(instalacion.lugares()), 0);
    EXPECT_TRUE(mostrado.startsWith(QString::fromUtf8(texto).arg(lec))) << mostrado.toStdString();
    EXPECT_EQ(BaseIdioma, idioma);
    EXPECT_EQ(objActOnline().SitAct, kVersionNoDescargada);
    ASSERT_NE(MDI718::Instancia(), nullptr);
    // The box names the database, while the column that could not be read is named in the log.
    EXPECT_TRUE(registro.Texto().contains("URLAct")) << registro.Texto().toStdString();
    CerrarPrincipal();
  }
}

}  // namespace
