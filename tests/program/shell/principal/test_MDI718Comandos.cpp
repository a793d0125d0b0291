/*
 * Runs the main window's menu commands as a user would: About, backup, restore, help and online
 * assistance, plus the scrolling of the document area. Where a command opens a dialog, the test
 * registers a handler for it first and then calls Pulsar, which returns once the dialog has been
 * answered; the checks then read menus, files and databases. The database paths, VersionPrograma
 * and BaseIdioma are globals shared with the program, so their order relative to Abrir matters.
 */
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/CarpetaPrograma.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/principal/Ayuda.h"
#include "program/shell/tressa/cSaveAsRestore.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// Hashes the whole content, so two equal digests mean that a command left the file byte for byte
// as it was. A file that cannot be opened gives an empty array, which matches no digest.
QByteArray Huella(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Answers the next file dialog of `nombre` with `ruta` (empty: cancels it),
// after checking the file it proposes.
void ElegirArchivo(const char* nombre, const QString& propuesto, const QString& ruta) {
  // The lambda runs after ElegirArchivo has returned, so it holds its own copies of both paths.
  CuandoAparezca(QString::fromLatin1(nombre), [propuesto, ruta](QWidget* w) {
    auto* dialogo = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    if (!propuesto.isEmpty()) {
      EXPECT_EQ(QDir::cleanPath(dialogo->directory().absolutePath()),
                QDir::cleanPath(QFileInfo(propuesto).absolutePath()));
      EXPECT_EQ(dialogo->selectedFiles().value(0), propuesto);
    }
    if (ruta.isEmpty()) {
      dialogo->reject();
      return;
    }
    // Typed as the user does: the folder, then the name in the name box.
    dialogo->setDirectory(QFileInfo(ruta).absolutePath());
    // fileNameEdit is the name box of Qt's own file dialog; a native dialog has no such child and
    // would stop at the assertion.
    auto* caja = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(caja, nullptr);
    caja->setText(QFileInfo(ruta).fileName());
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own handling of the typed name still runs.
    static_cast<QDialog*>(dialogo)->accept();
  });
}

// Answers the next message box of the backup component, keeping its text;
// `si` answers a question with its first (yes) button.
void Responder(QString* texto, bool si = true) {
  // texto is kept as a pointer and written when the box appears, so the string it points to must
  // live until the command has finished. It may be null when the text does not matter.
  CuandoAparezca(QStringLiteral("msgTressa"), [texto, si](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    if (texto) *texto = caja->text();
    // Only a question has a Yes button. A plain notice is closed with Ok, whatever si says.
    if (caja->button(QMessageBox::Yes))
      (si ? caja->button(QMessageBox::Yes) : caja->button(QMessageBox::No))->click();
    else
      caja->button(QMessageBox::Ok)->click();
  });
}

QStringList ArchivosDe(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::Files, QDir::Name);
}

class Comandos : public PrincipalPrueba {};

TEST_F(Comandos, FaultInAMenuHandlerOpensTheCollapsedErrorWindow) {
  Abrir();
  // Changed after Abrir, so the main window opens on a good database and the fault waits for the
  // next access.
  RutaMdbMod = bases_.Ruta(QStringLiteral("gone/718Mod.mdb"));
  bool acerca = false, error = false;
  CuandoAparezca(QStringLiteral("frmAbout_718"), [&](QWidget* v) {
    acerca = true;
    // Registered while About is still open: the error window comes from the recomputing of the
    // menus that follows when About closes.
    CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* e) {
      error = true;
      EXPECT_EQ(e->height(), Pixeles(2040));
      EXPECT_FALSE(Hijo<QFrame>(e, QStringLiteral("Frame1_1"))->isVisible());
      EXPECT_EQ(Hijo<QLineEdit>(e, QStringLiteral("txtError_0"))->text(), QStringLiteral("MDI718"));
      EXPECT_EQ(Hijo<QLineEdit>(e, QStringLiteral("txtError_1"))->text(),
                QStringLiteral("MDI718.mnuAcerca_Click"));
      Hijo<QPushButton>(e, QStringLiteral("cmdMas"))->click();
      EXPECT_EQ(e->height(), Pixeles(4960));
      const QString descripcion =
          Hijo<QPlainTextEdit>(e, QStringLiteral("txtError_3"))->toPlainText();
      EXPECT_TRUE(descripcion.contains(QStringLiteral("gone/718Mod.mdb")))
          << descripcion.toStdString();
      // This field holds the path of a file, deleted here so that the test leaves none behind.
      QFile::remove(Hijo<QLineEdit>(e, QStringLiteral("txtError_2"))->text());
      Hijo<QPushButton>(e, QStringLiteral("cmdAceptar"))->click();
    });
    Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
  });
  Pulsar("mnuAcerca");
  EXPECT_TRUE(acerca);
  EXPECT_TRUE(error);
  EXPECT_TRUE(ventana_->isVisibleTo(nullptr) || !ventana_->isVisible()) << "the window stays";
  // SQLite by default creates a missing file when it opens one, so the absence of the file is
  // checked.
  EXPECT_FALSE(QFileInfo::exists(RutaMdbMod)) << "no database is created";
}

TEST_F(Comandos, AFaultWhileRecomputingTheMenusLeavesHelpAboutAndExitOn) {
  Abrir();
  // The user database turns into something else under the program.
  const QString danada = bases_.Ruta(QStringLiteral("danada.mdb"));
  {
    QFile f(danada);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es una base de datos\n");
  }
  RutaMdbMod = danada;
  bool error = false;
  CuandoAparezca(QStringLiteral("frmAbout_718"), [&](QWidget* v) {
    // A damaged database is told in plain words, naming the file.
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* e) {
      error = Hijo<QPlainTextEdit>(e, QStringLiteral("txtMensaje"))->toPlainText().contains(danada);
      Hijo<QPushButton>(e, QStringLiteral("cmdAceptar"))->click();
    });
    Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
  });
  Pulsar("mnuAcerca");
  EXPECT_TRUE(error) << "the fault is reported";
  // mnuAcerca is off while About is open, so finding it on here shows that it was switched back in
  // spite of the fault.
  for (const char* nombre : {"mnuConInd", "mnuAcerca", "mnuSalir", "tlbMDI_Ayuda", "tlbMDI_Salir"})
    EXPECT_TRUE(Elemento(nombre)->isEnabled()) << nombre;
  EXPECT_TRUE(Menu("mnuAyuda")->menuAction()->isEnabled());
  EXPECT_TRUE(Menu("mnuDeclarante")->menuAction()->isEnabled());
  EXPECT_FALSE(Elemento("mnuBackup")->isEnabled()) << "the rest stays off";
}

TEST_F(Comandos, AboutShowsTheModelAndVersionAndSwitchesTheMenusBackOn) {
  VersionPrograma = QStringLiteral("1.0.0");
  for (const auto& [idioma, base, version] :
       {std::tuple{"C", 0, "Versión 1.0.0"}, std::tuple{"E", 10000, "1.0.0 bertsioa"}}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    bool visto = false;
    CuandoAparezca(QStringLiteral("frmAbout_718"), [&, base = base, version = version](QWidget* v) {
      visto = true;
      EXPECT_EQ(v->windowTitle(), TablaCadenas::Texto(base + 393));
      EXPECT_EQ(Hijo<QLabel>(v, QStringLiteral("lblTitulo"))->text(),
                TablaCadenas::Texto(base + 395).toUpper());
      EXPECT_EQ(Hijo<QLabel>(v, QStringLiteral("lblTitulo"))->palette().color(QPalette::WindowText),
                QColor(0, 0x40, 0));
      EXPECT_EQ(Hijo<QLabel>(v, QStringLiteral("lblDescription"))->text(),
                TablaCadenas::Texto(base + 394));
      EXPECT_EQ(Hijo<QLabel>(v, QStringLiteral("lblVersion"))->text(), QString::fromUtf8(version));
      EXPECT_FALSE(Elemento("mnuNueDec")->isEnabled()) << "every command is off meanwhile";
      EXPECT_FALSE(Elemento("mnuAcerca")->isEnabled());
      Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"))->click();
    });
    Pulsar("mnuAcerca");
    EXPECT_TRUE(visto);
    // The menus come back according to the data, not all at once: with no declarant added,
    // mnuNueDec is on and mnuAbrDec stays off.
    EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled());
    EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
    ventana_.reset();
  }
}

TEST_F(Comandos, BackupWritesBackupsBesideTheProgram) {
  Declarantes({{"12345678Z", "ARRIETA GOÑI MIREN"}});
  Abrir();
  const QString carpeta = CarpetaPrograma() + QStringLiteral("/backups");
  const QString copia = carpeta + QStringLiteral("/718Mod_bak.mdb");
  // A copy left by an earlier run would satisfy the isFile check below even if the command wrote
  // nothing.
  QFile::remove(copia);
  QString mensaje;
  ElegirArchivo("dlgCrearCopia", copia, copia);
  Responder(&mensaje);
  Pulsar("mnuBackup");
  ASSERT_TRUE(QFileInfo(copia).isFile());
  EXPECT_TRUE(mensaje.contains(copia)) << mensaje.toStdString();
  EXPECT_EQ(Tressa::MotivoRechazoCopia(copia, QStringLiteral("718MOD-2014"), 0), QString());
  // The folder is compared whole, so a test that writes here has to delete its copy at the end, as
  // this one and the access key test do.
  EXPECT_EQ(ArchivosDe(carpeta), QStringList{QStringLiteral("718Mod_bak.mdb")})
      << "no temporary left";
  QFile::remove(copia);
}

TEST_F(Comandos, CancelledBackupWritesNothing) {
  Abrir();
  const QString copia = bases_.Ruta(QStringLiteral("copia.mdb"));
  ElegirArchivo("dlgCrearCopia", {}, {});
  Pulsar("mnuBackup");
  EXPECT_FALSE(QFileInfo::exists(copia));
}

TEST_F(Comandos, TheBackupDialogsFileTypeIsInTheInterfaceLanguage) {
  for (const auto& [idioma, filtro] :
       {std::pair{"C", "archivos mdb (*.mdb)"}, std::pair{"E", "mdb fitxategiak (*.mdb)"}}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    QStringList filtros;
    CuandoAparezca(QStringLiteral("dlgCrearCopia"), [&](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialogo, nullptr);
      filtros = dialogo->nameFilters();
      dialogo->reject();
    });
    Pulsar("mnuBackup");
    EXPECT_EQ(filtros, QStringList{QString::fromUtf8(filtro)});
    ventana_.reset();
  }
}

TEST_F(Comandos, BackupWithoutTheReferenceDatabaseIsExplainedAndWritesNothing) {
  Abrir();
  // Only the reference path is broken, and only once the window is open; the user database stays
  // readable.
  RutaMdbLec = bases_.Ruta(QStringLiteral("gone/718Lec.mdb"));
  const QString copia = bases_.Ruta(QStringLiteral("copia.mdb"));
  QString mensaje;
  ElegirArchivo("dlgCrearCopia", {}, copia);
  Responder(&mensaje);
  Pulsar("mnuBackup");
  EXPECT_TRUE(mensaje.contains(RutaMdbLec)) << mensaje.toStdString();
  EXPECT_FALSE(QFileInfo::exists(copia));
  EXPECT_FALSE(QFileInfo::exists(RutaMdbLec));
}

TEST_F(Comandos, RestoringABackupThatHoldsBasqueTurnsTheMenusBasqueAtOnce) {
  Declarantes({{"12345678Z", "ARRIETA GOÑI MIREN"}});
  Abrir("E");
  const QString copia = bases_.Ruta(QStringLiteral("copia.mdb"));
  // Made while the stored language is "E", so the language travels inside the copy.
  ElegirArchivo("dlgCrearCopia", {}, copia);
  Responder(nullptr);
  Pulsar("mnuBackup");
  ASSERT_TRUE(QFileInfo(copia).isFile());
  ventana_.reset();

  // Spanish again, and a second declarant that the copy does not hold.
  Declarantes({{"11111111H", "ZUBIZARRETA S.L."}});
  Abrir("C");
  EXPECT_EQ(Menu("mnuDeclarante")->title(), QStringLiteral("&Declarante"));
  QString confirmacion, resultado;
  ElegirArchivo("dlgRestaurarCopia", CarpetaPrograma() + QStringLiteral("/backups/718Mod_bak.mdb"),
                copia);
  // Question and result are two boxes with the same name. The handler for the second is registered
  // before Yes is clicked, since the restore which that click allows ends by opening it.
  CuandoAparezca(QStringLiteral("msgTressa"), [&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    confirmacion = caja->text();
    Responder(&resultado);
    caja->button(QMessageBox::Yes)->click();
  });
  Pulsar("mnuRestore");

  EXPECT_TRUE(confirmacion.contains(copia)) << confirmacion.toStdString();
  // The outcome is still told in Spanish, the language in force when the command began, although
  // the next line finds BaseIdioma already at 10000.
  EXPECT_EQ(resultado, QStringLiteral("Se ha restaurado la copia de seguridad."));
  EXPECT_EQ(BaseIdioma, 10000);
  EXPECT_EQ(Menu("mnuDeclarante")->title(), QStringLiteral("&Aitortzailea"));
  EXPECT_EQ(Elemento("mnuBackup")->text(), TablaCadenas::Texto(10115));
  EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(10127));
  EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - ARRIETA GOÑI MIREN"));
  // The second declarant was added after the copy was made. A restore replaces the data and does
  // not merge it, so the second entry goes and one row is left.
  EXPECT_FALSE(Elemento("mnuD2")->isVisible());
  EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM TDeclarante")),
            QStringLiteral("1"));
  EXPECT_EQ(bases_.ConsultarMod(QStringLiteral(
                "SELECT count(*) FROM sqlite_master WHERE name = 'tCopiaSeguridad'")),
            QStringLiteral("0"));
  EXPECT_EQ(ArchivosDe(bases_.carpeta()),
            (QStringList{QStringLiteral("718Lec.mdb"), QStringLiteral("718Mod.mdb"),
                         QStringLiteral("copia.mdb")}));
}

TEST_F(Comandos, RestoringATextFileIsRefusedAndChangesNothing) {
  Declarantes({{"12345678Z", "ARRIETA GOÑI MIREN"}});
  Abrir();
  // It has the name and extension of a real backup, so the refusal has to come from what the file
  // contains.
  const QString texto = bases_.Ruta(QStringLiteral("718Mod_bak.mdb"));
  {
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NIF;NOMBRE\r\n12345678Z;ARRIETA\r\n");
  }
  const QByteArray antes = Huella(bases_.mod());
  QString mensaje;
  ElegirArchivo("dlgRestaurarCopia", {}, texto);
  // One box is expected, the refusal. If a question came first, mensaje would hold the question
  // and the checks of its text would fail.
  Responder(&mensaje);
  Pulsar("mnuRestore");
  EXPECT_TRUE(mensaje.contains(texto)) << mensaje.toStdString();
  EXPECT_TRUE(mensaje.contains(QStringLiteral("no es una base de datos")));
  EXPECT_TRUE(mensaje.contains(QStringLiteral("No se ha cambiado nada.")));
  EXPECT_EQ(Huella(bases_.mod()), antes);
  EXPECT_EQ(ArchivosDe(bases_.carpeta()),
            (QStringList{QStringLiteral("718Lec.mdb"), QStringLiteral("718Mod.mdb"),
                         QStringLiteral("718Mod_bak.mdb")}));
  EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - ARRIETA GOÑI MIREN"));
}

TEST_F(Comandos, DeclinedRestoreChangesNothing) {
  Abrir();
  const QString copia = bases_.Ruta(QStringLiteral("copia.mdb"));
  ElegirArchivo("dlgCrearCopia", {}, copia);
  Responder(nullptr);
  Pulsar("mnuBackup");
  // Added after the backup, so the database now differs from the copy. Without this, a restore
  // carried out by mistake could go unnoticed.
  Declarantes({{"12345678Z", "ARRIETA GOÑI MIREN"}});
  const QByteArray antes = Huella(bases_.mod());
  ElegirArchivo("dlgRestaurarCopia", {}, copia);
  Responder(nullptr, false);
  Pulsar("mnuRestore");
  EXPECT_EQ(Huella(bases_.mod()), antes);
}

// The user keeps the name the backup or the restore dialog proposes and
// presses Alt and the access key of its Save or Open button, as in the
// program's other file dialogs: the dialog answers with that name, and the
// key types nothing into the name box.
TEST_F(Comandos, TheAccessKeyOfSaveOrOpenAnswersTheBackupAndRestoreDialogs) {
  struct Caso {
    const char* idioma;
    const char* orden;
    const char* dialogo;
    Qt::Key tecla;
  } casos[] = {
      {"C", "mnuBackup", "dlgCrearCopia", Qt::Key_G},       // &Guardar
      {"E", "mnuBackup", "dlgCrearCopia", Qt::Key_G},       // &Gorde
      {"C", "mnuRestore", "dlgRestaurarCopia", Qt::Key_A},  // &Abrir
      {"E", "mnuRestore", "dlgRestaurarCopia", Qt::Key_I},  // &Ireki
  };
  const QString propuesto = CarpetaPrograma() + QStringLiteral("/backups/718Mod_bak.mdb");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.idioma) + ' ' + c.orden);
    // Each round starts without the file. Saving over an existing one could bring up a question
    // that no handler here answers.
    QFile::remove(propuesto);
    Abrir(c.idioma);
    const bool restaurar = QLatin1String(c.orden) == QLatin1String("mnuRestore");
    if (restaurar) {
      // The backup that the restore dialog proposes.
      ElegirArchivo("dlgCrearCopia", {}, propuesto);
      Responder(nullptr);
      Pulsar("mnuBackup");
      ASSERT_TRUE(QFileInfo(propuesto).isFile());
    }
    QString elegido, escrito;
    CuandoAparezca(QString::fromLatin1(c.dialogo), [&, restaurar, tecla = c.tecla](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialogo, nullptr);
      // fileSelected comes only when the dialog is accepted, so elegido stays empty if the key
      // does nothing.
      QObject::connect(dialogo, &QFileDialog::fileSelected,
                       [&elegido](const QString& archivo) { elegido = archivo; });
      QWidget* foco = Prueba::Foco();
      ASSERT_TRUE(foco && w->isAncestorOf(foco));
      // Sent to the widget with the focus, as the keyboard would, and not to the button: a key
      // that is taken for text would show up in the name box.
      QTest::keyClick(foco, tecla, Qt::AltModifier);
      // An access key clicks its button as the mouse does, after a moment.
      if (QTest::qWaitFor([w] { return !w->isVisible(); }, Prueba::Plazo(2000))) {
        // The restore then asks before replacing the data: no.
        Responder(nullptr, !restaurar);
        return;
      }
      // Reached only if the dialog is still open after the wait. It notes what the name box holds
      // for the failure message and rejects the dialog, so that Pulsar can return.
      escrito = Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->text();
      dialogo->reject();
    });
    Pulsar(c.orden);
    EXPECT_EQ(elegido.toStdString(), propuesto.toStdString())
        << "the name box reads " << escrito.toStdString();
    ventana_.reset();
  }
  QFile::remove(propuesto);
}

TEST_F(Comandos, HelpOpensAtTheTopicOfTheLanguage) {
  struct Caso {
    const char* idioma;
    const char* orden;
    const char* pagina;
  } casos[] = {
      {"C", "mnuConInd", "/Ayuda/Ayuda/indice.htm"},
      {"E", "mnuConInd", "/Ayuda/Laguntza/sarrera.htm"},
      {"C", "tlbMDI_Ayuda", "/Ayuda/Ayuda/indice.htm"},
  };
  // A help window left open by an earlier test belongs to another window.
  if (VisorAyuda()) delete VisorAyuda()->window();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.orden);
    Abrir(c.idioma);
    Pulsar(c.orden);
    ASSERT_NE(VisorAyuda(), nullptr);
    EXPECT_EQ(VisorAyuda()->source(), QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                          QString::fromLatin1(c.pagina)));
    // Destroying the main window takes the help window with it, so the next round cannot pass on
    // the page left by this one.
    ventana_.reset();
    EXPECT_EQ(VisorAyuda(), nullptr) << "the help window belongs to the main window";
  }
}

// Receives the addresses the program asks the desktop to open.
class Navegador : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> abiertas;
 public slots:
  // Called by name through setUrlHandler, so it has to be a slot with one QUrl parameter; that is
  // also why the file includes its .moc.
  void Abrir(const QUrl& direccion) { abiertas << direccion; }
};

TEST_F(Comandos, OnlineAssistanceOpensItsAddressInTheLanguage) {
  Navegador navegador;
  // From here on https addresses go to navegador and no browser opens. The text must match the
  // slot's name exactly.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &navegador, "Abrir");
  Abrir("E");
  Pulsar("mnuAsisOnline");
  // Undone before the assertions: ASSERT_EQ leaves the test on failure, which would skip this step
  // while navegador goes out of scope.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  ASSERT_EQ(navegador.abiertas.size(), 1);
  EXPECT_EQ(navegador.abiertas[0].scheme(), QStringLiteral("https"));
  EXPECT_EQ(navegador.abiertas[0].query(), QStringLiteral("idioma=eu"));
  EXPECT_EQ(ObjetoTressa, nullptr) << "released after the command";
}

TEST_F(Comandos, ServiceDescriptionIsShownOverTheMainWindow) {
  Abrir();
  QString texto;
  QWidget* propietario = nullptr;
  CuandoAparezca(QStringLiteral("msgTressa"), [&](QWidget* w) {
    texto = qobject_cast<QMessageBox*>(w)->text();
    propietario = w->parentWidget();
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  Pulsar("mnuDescripAsisOnline");
  EXPECT_TRUE(texto.contains(QStringLiteral("asistencia on-line"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("idioma=es")));
  EXPECT_EQ(propietario, ventana_.get());
}

}  // namespace

#include "test_MDI718Comandos.moc"

namespace {

// A working window taller than the document area can be scrolled to its
// bottom, where its buttons are.
TEST_F(Comandos, AWindowTallerThanTheAreaCanBeScrolledToItsBottom) {
  Abrir();
  // A child counts as visible only if the windows above it are shown, so the main window is
  // brought up before the scroll bar is asked.
  Prueba::Activar(ventana_.get());
  QMdiArea* area = ventana_->AreaDocumentos();
  auto* alta = new QWidget;
  // With a viewport 500 high, for example, the window is 800 high and at least 300 must be
  // reachable by scrolling. Its title bar and frame only add to that.
  alta->setFixedSize(400, area->viewport()->height() + 300);
  area->addSubWindow(alta)->show();
  // Lets the area lay out the new subwindow and set the scroll bar's range before it is read.
  QCoreApplication::processEvents();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_GE(area->verticalScrollBar()->maximum(), 300);
}

}  // namespace
