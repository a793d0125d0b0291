/*
 * Drives the import window as a user would: a file is written, the window opened on it,
 * cmdImportar pressed, and the captions, the five counters, the error file and the records saved
 * are compared. The same button runs the file and, once a run has ended, closes the window, so the
 * order of the presses matters. A file refused before the run leaves the window waiting for
 * another, a failed database closes it, and a cancelled run keeps what it had saved. Tests that
 * open several windows delete each one before the next.
 */
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/cConexionDAO.h"
#include "program/output/ejecucion/SalidaEjecucion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "tests/program/output/EscritorioPrueba.h"
#include "tests/program/output/ejecucion/FicherosRaros.h"
#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/support/program/DanarBase.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Teclas.h"

namespace {

QString Emitida(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}
// A declared record whose issue date is no date.
QString Defectuosa() { return Prueba::Emitida().En(178, "F-9").En(101, "20141399"); }
// A full record of 500 characters of which only the first says anything: '0' is a kind that gets
// passed over, '9' one reported as unknown.
QString Linea(char primero) { return QString(QChar(primero)) + QString(499, u' '); }

// Begins with the line number, 3, the place of the faulty record in the files used here. The error
// file is compared byte by byte, so the accented letter is written as its single Latin-1 byte.
const char* const kFalloFecha =
    "3 --- \" valor = \"20141399\" - Descripci\xF3n = \"'Fecha  de expedici\xF3n' no es correcto\"";

class ImportWindow : public VentanasEjecucionPrueba {
 protected:
  // Hides the base method of the same name, so the tests below give only the lines of the file.
  QWidget* Abrir(const QStringList& lineas) {
    return VentanasEjecucionPrueba::Abrir("frmImpDeclarados_718", lineas);
  }
  // Before a run this starts the import; after one the same press closes the window.
  void Importar() { Boton("cmdImportar")->click(); }
};

TEST_F(ImportWindow, ShowsTheReturnItImportsInto) {
  Abrir({});
  EXPECT_EQ(ventana_->windowTitle(), QString::fromUtf8("Importación de soporte"));
  EXPECT_EQ(Texto("txtNifDeclarante"), "12345678Z");
  EXPECT_EQ(Texto("txtNombreDeclarante"), "DECLARANTE DE PRUEBA");
  EXPECT_EQ(Texto("txtEjercicio"), "2014");
  EXPECT_EQ(Texto("txtPeriodo"), "ENERO");
  EXPECT_EQ(Texto("txtTipo"), "SUSTITUTIVA");
  EXPECT_EQ(Texto("txtCodInt"), "1");
  EXPECT_EQ(Texto("lblCodInt"), "Cod Int");
  EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  // The file chooser that the window has registered must start from the same path the window was
  // opened on.
  EXPECT_EQ(qobject_cast<ctrSelFichero*>(objGeneral().ctlSelFichero)->RutaFichero(),
            objSelFichero().RutaPorDefecto);
}

// The path of the file only shows, as the window's other display-only boxes
// do: it takes no focus and no typing, and the window opens with the
// keyboard on its first command, the file choice, in either language.
TEST_F(ImportWindow, ThePathOnlyShowsAndTheKeyboardStartsOnTheFileChoice) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    IdiomaPrueba enIdioma(idioma);
    Abrir({Prueba::Declarante(), Emitida(1)});
    Prueba::Activar(ventana_);
    auto* ruta = Prueba::Hijo<QLineEdit>(ventana_, QStringLiteral("lblRuta"));
    EXPECT_TRUE(Prueba::SoloMuestra(ruta));
    EXPECT_EQ(ruta->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(ruta->palette().color(QPalette::Base), QColor(Qt::white))
        << "no white field to type in";
    EXPECT_FALSE(ruta->hasSelectedText());
    EXPECT_EQ(Prueba::Foco(), Prueba::Hijo<QWidget>(ventana_, QStringLiteral("cmdExplorar")));
    // The click would move the focus to a box that accepted it, and the letter goes to whatever
    // holds the focus afterwards; the path must stay the same in either case.
    QTest::mouseClick(ruta, Qt::LeftButton);
    QTest::keyClicks(Prueba::Foco(), QStringLiteral("x"));
    EXPECT_EQ(ruta->text(), objSelFichero().RutaPorDefecto);
    // The window is destroyed at the end of the round, so that the next one opens afresh in the
    // other language.
    delete ventana_.data();
  }
}

TEST_F(ImportWindow, ImportsTheCorrectRecordsAndWritesTheFaultsOfTheOthers) {
  Abrir({Prueba::Declarante(), Emitida(1), Defectuosa(), Emitida(2), Linea('0')});
  // Of the five lines three are counted: two correct and one faulty.
  Importar();
  // The declarant record and the unclassified last line count nowhere.
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 2, 0, 1}));
  EXPECT_EQ(Guardados(), 2);
  EXPECT_EQ(Errores(), QByteArray("Linea  --- ") + kFalloFecha + "\r\n");
  EXPECT_TRUE(Boton("cmdEditarErrores")->isEnabled());
  // Five lines in the file give each bar a maximum of 6, one more than the lines.
  for (const char* barra : {"bpgTotal", "bpgDeclaImp", "bpgDeclaErr"})
    EXPECT_EQ(Prueba::Hijo<QProgressBar>(ventana_, QString::fromLatin1(barra))->maximum(), 6);
  // Finished: one button, reading Cerrar, between the places of the two.
  EXPECT_EQ(Texto("cmdImportar"), "Cerrar");
  EXPECT_FALSE(Boton("cmdCerrar")->isVisible());
  EXPECT_TRUE(Boton("cmdImportar")->isEnabled());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

// String numbers are the base of the language plus an offset, so one set of checks serves both
// languages.
TEST_F(ImportWindow, TheErrorFileIsShownOpenedOrNamedByItsFullPath) {
  const QString ruta = QDir::toNativeSeparators(RutaArchivoErrores());
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    IdiomaPrueba enIdioma(idioma);
    Abrir({Prueba::Declarante(), Emitida(1), Defectuosa()});
    // Where the file is, before and after the run.
    auto* archivo = Prueba::Hijo<QLabel>(ventana_, QStringLiteral("lblArchivoErrores"));
    EXPECT_TRUE(archivo->text().startsWith(TablaCadenas::Texto(idioma + 838)));
    // The label only has to begin with its caption and fit its box, while the tooltip must carry
    // the whole path.
    EXPECT_EQ(archivo->toolTip(), ruta);
    EXPECT_TRUE(Prueba::CabeEnCaja(archivo));
    Importar();
    ASSERT_TRUE(Boton("cmdEditarErrores")->isEnabled());
    {
      // A desktop that opens it: no word.
      Prueba::EscritorioPrueba escritorio;
      Boton("cmdEditarErrores")->click();
      ASSERT_EQ(escritorio.abiertas.size(), 1);
      EXPECT_EQ(escritorio.abiertas[0].toLocalFile(), RutaArchivoErrores());
    }
    // A desktop without an editor: the file's full path is told.
    AceptarMensaje();
    // AceptarMensaje comes before the press because the message appears during the click, which
    // does not return until it is answered.
    Boton("cmdEditarErrores")->click();
    EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(idioma + 298));
    EXPECT_EQ(mensaje_, TablaCadenas::Texto(idioma + 837) + u'\n' + ruta);
    delete ventana_.data();
  }
}

TEST_F(ImportWindow, SpeaksBasqueAndPrefixesItsFaultLinesSo) {
  IdiomaPrueba euskera(kEuskera);
  Abrir({Prueba::Declarante(), Emitida(1), Defectuosa()});
  EXPECT_EQ(ventana_->windowTitle(), "Euskarria inportatzea");
  EXPECT_EQ(Texto("cmdImportar"), "Inportatu");
  EXPECT_EQ(Texto("labelImportados"), "ZUZENAK:");
  EXPECT_EQ(Texto("txtPeriodo"), "URTARRILA");
  Importar();
  EXPECT_EQ(Contadores(), (std::vector<int>{2, 2, 1, 0, 1}));
  // The Spanish prefix has a second blank after "Linea", so the numbers start in the same column
  // in both languages.
  EXPECT_TRUE(Errores().startsWith("Lerroa --- 3 --- "));
  EXPECT_EQ(Texto("cmdImportar"), "Itxi");
}

TEST_F(ImportWindow, AStateLayoutFileIsCutAndItsFaultsExplainTheirNumbering) {
  // The three records form one line of 1500 characters, which is cut into three.
  Abrir({Prueba::Declarante().Texto() + Emitida(1) + Linea('9')});
  Importar();
  EXPECT_TRUE(objImportacion().Estatal);
  // The '9' record is in the first counter and among the faults but not in the second: 2 read, 1
  // of them a declared record, 1 correct, 1 faulty.
  EXPECT_EQ(Contadores(), (std::vector<int>{2, 1, 1, 0, 1}));
  const QByteArray errores = Errores();
  // The faults number the records after the cut, so the last one is 3 although the chosen file has
  // a single line; the text at the top of the error file explains this.
  EXPECT_TRUE(errores.startsWith(" \r\n" + TablaCadenas::Texto(401).toLatin1() + "\r\n"));
  EXPECT_TRUE(errores.endsWith(QByteArray(150, '*') + "\r\n\r\nLinea  --- 3 --- \" valor = \"9\" "
                                                      "- Descripci\xF3n = \"Registro "
                                                      "desconocido\"\r\n"));
}

// Opening the window on an empty file is no fault; the message comes only when the import is asked
// for.
TEST_F(ImportWindow, AnEmptyFileIsToldAndTheWindowStays) {
  Abrir({});
  AceptarMensaje();
  Importar();
  EXPECT_EQ(mensaje_, QStringLiteral("El fichero %1 está vacío: no tiene ningún registro. Elija el "
                                     "fichero de registros.")
                          .arg(QDir::toNativeSeparators(objSelFichero().RutaPorDefecto)));
  EXPECT_EQ(tituloMensaje_, QString::fromUtf8("Error en la importación"));
  // The same wait comes before the checks that expect the window to have closed, so here too a
  // close under way would be noticed.
  Esperar();
  EXPECT_FALSE(Cerrada());
  EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  EXPECT_EQ(Texto("cmdImportar"), "Importar");
}

TEST_F(ImportWindow, AStateLayoutFileLeavesNoConvertedCopyBehind) {
  // Listed before the run, since the folder may already hold files that have nothing to do with
  // it.
  const QStringList antes = QDir(CarpetaArchivosPrograma()).entryList(QDir::Files);
  Abrir({Prueba::Declarante().Texto() + Emitida(1) + Emitida(2)});
  Importar();
  EXPECT_TRUE(objImportacion().Estatal);
  EXPECT_EQ(Guardados(), 2);
  EXPECT_EQ(Prueba::Convertidos(QDir::tempPath()), QStringList());
  QStringList despues = QDir(CarpetaArchivosPrograma()).entryList(QDir::Files);
  // The error file is the one file the run may add; removing a name that is not in the list does
  // nothing.
  despues.removeOne(ArchivoErrores::kNombre);
  EXPECT_EQ(despues, antes);
}

TEST_F(ImportWindow, AFileThatIsNotTextIsRefusedAtOnceInEitherLanguage) {
  const QString programa = CarpetaArchivosPrograma();
  const QStringList antes = QDir(programa).entryList(QDir::Files);
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    IdiomaPrueba enIdioma(idioma);
    Abrir({});
    const QString ruta = objSelFichero().RutaPorDefecto;
    // The content is replaced after the window has opened, so the refusal must come from what the
    // run reads.
    Prueba::EscribirBytes(ruta, Prueba::BytesNulos());
    // Read from the window, because the caption depends on the language of the round.
    const QString rotulo = Texto("cmdImportar");
    AceptarMensaje();
    Importar();
    EXPECT_EQ(mensaje_, TablaCadenas::Texto(idioma + 728).arg(QDir::toNativeSeparators(ruta)));
    EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(idioma + 337));
    Esperar();
    EXPECT_FALSE(Cerrada());
    EXPECT_EQ(Texto("cmdImportar"), rotulo) << "the window waits for another file";
    EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Guardados(), 0);
    delete ventana_.data();
  }
  // Neither a converted copy nor an error file.
  EXPECT_EQ(QDir(programa).entryList(QDir::Files), antes);
  EXPECT_EQ(Prueba::Convertidos(QDir::tempPath()), QStringList());
}

// One of the 20 records holds the bad byte: the other 19 are saved, and the fault does not stop
// the run or have the file taken for the state layout.
TEST_F(ImportWindow, AByteThatIsNotUtf8InAMarkedUtf8FileFaultsItsRecordAlone) {
  Abrir({});
  Prueba::EscribirBytes(objSelFichero().RutaPorDefecto, Prueba::Utf8ConByteMalo());
  Importar();
  EXPECT_FALSE(objImportacion().Estatal);
  EXPECT_EQ(Contadores(), (std::vector<int>{20, 20, 19, 0, 1}));
  EXPECT_EQ(Guardados(), 19);
  EXPECT_EQ(Errores(), Prueba::FalloByteMalo());
}

TEST_F(ImportWindow, AMissingFileIsToldAndTheWindowStays) {
  Abrir({});
  // Removed once the window is open, so the path was good at the start and fails only when the run
  // looks for the file.
  QFile::remove(objSelFichero().RutaPorDefecto);
  AceptarMensaje();
  Importar();
  EXPECT_EQ(mensaje_, "El fichero seleccionado no existe");
  EXPECT_EQ(tituloMensaje_, QString::fromUtf8("Error en la importación"));
  Esperar();
  EXPECT_FALSE(Cerrada());
  EXPECT_EQ(Texto("cmdImportar"), "Importar");
}

TEST_F(ImportWindow, CancelMidRunIsAnsweredAtTheNextStepAndKeepsWhatWasImported) {
  QStringList lineas{Prueba::Declarante()};
  for (int i = 1; i <= 60000; ++i) lineas << Emitida(i);
  Abrir(lineas);
  // The user presses Cancel once the bar has passed line 1,000, and the run
  // stops at its next step.
  Prueba::CancelarEnCurso cancelar;
  // Filled in by the callback at the moment of the press, to be compared with the counters after
  // the run has stopped.
  int barraAlCancelar = 0, lineasAlCancelar = 0;
  cancelar.CancelarEnLinea(1000, [&] {
    barraAlCancelar = BarraDeProgreso().bpgGeneral()->value();
    lineasAlCancelar = Texto("labelNoTotal").toInt();
  });
  Importar();
  ASSERT_TRUE(cancelar.pulsado) << "the run ended before its bar reached line 1,000";
  EXPECT_GE(barraAlCancelar, 1000);
  EXPECT_GT(lineasAlCancelar, 0);
  EXPECT_TRUE(cancelar.oculta);
  // At most one more step may follow the press.
  EXPECT_LE(cancelar.pasos, 1);
  const std::vector<int> contadores = Contadores();
  // The counters never go back after the press, and the second one, below 60000, shows that the
  // run stopped before the end of the file.
  EXPECT_GE(contadores[0], lineasAlCancelar);
  EXPECT_LT(contadores[1], 60000);
  EXPECT_GT(contadores[2], 0);
  // As many records in the database as the window counts as correct: cancelling undoes nothing.
  EXPECT_EQ(Guardados(), contadores[2]);
  EXPECT_EQ(Texto("cmdImportar"), "Cerrar");
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

TEST_F(ImportWindow, ADamagedDatabaseIsToldAsAFailedImportAndTheWindowCloses) {
  Abrir({Prueba::Declarante(), Emitida(1), Emitida(2)});
  // Damaged after the window has opened, so that the opening succeeds and the import is the first
  // to meet the fault.
  Prueba::DanarBase(bases_.mod());
  AceptarMensaje();
  Importar();
  // Only the start is compared, since the text after the blank depends on the fault.
  EXPECT_TRUE(mensaje_.startsWith(TablaCadenas::Texto(310) + u' ')) << mensaje_.toStdString();
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(309));
  Esperar();
  // Unlike an empty or missing file, which leaves the window open for another choice, this failure
  // ends it.
  EXPECT_TRUE(Cerrada());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

// A refusal or a fault of the window is told under the warning sign: the
// information sign is for what went well.
TEST_F(ImportWindow, ARefusalOrAFaultIsToldUnderTheWarningSign) {
  // Each case pairs a way of opening the window with the button that brings its message, so the
  // loop below treats them all alike.
  const struct {
    const char* que;
    std::function<void()> abrir;  // the window as the user meets it
    const char* boton;
  } casos[] = {
      {"the file chosen is gone",
       [this] {
         Abrir({Prueba::Declarante(), Emitida(1)});
         QFile::remove(objSelFichero().RutaPorDefecto);
       },
       "cmdImportar"},
      {"a file that is not text",
       [this] {
         objSelFichero().RutaPorDefecto = Prueba::EscribirBytes(
             carpeta_.filePath(QStringLiteral("imagen.img")), Prueba::BytesNulos());
         ventana_ = MostrarVentana(QStringLiteral("frmImpDeclarados_718"));
       },
       "cmdImportar"},
      {"an empty file", [this] { Abrir({}); }, "cmdImportar"},
      {"an error file the desktop cannot open",
       [this] {
         Abrir({Prueba::Declarante(), Emitida(1), Defectuosa()});
         // The run itself must finish first, because cmdEditarErrores is disabled until there are
         // faults to show.
         Importar();
       },
       "cmdEditarErrores"},
      // Last: the database stays damaged. The connections the cases before
      // opened would still read the sound pages they hold.
      {"a database damaged before the run",
       [this] {
         Kendrum::cConexionDAO::CerrarTodas();
         Abrir({Prueba::Declarante(), Emitida(1)});
         Prueba::DanarBase(bases_.mod());
       },
       "cmdImportar"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    c.abrir();
    // Created after the window is prepared, so it answers and records only what the press brings
    // up, and exactly one message is expected.
    const Prueba::Preguntas mensajes(true);
    Boton(c.boton)->click();
    // An assertion and not an expectation, because the lines below index the first message.
    ASSERT_EQ(mensajes.Signos().size(), 1u);
    EXPECT_EQ(mensajes.Signos()[0], Prueba::Signo::Advertencia)
        << mensajes.Textos()[0].toStdString();
    delete ventana_.data();
  }
}

TEST_F(ImportWindow, LeavingMakesTheRunDeclarantCurrentAgainAndOpensTheReturnsWindow) {
  Abrir({Prueba::Declarante(), Emitida(1)});
  Importar();
  // Emptied after the run, so that the value found at the end can only have been loaded again
  // while leaving.
  objDeclarante().NIF.clear();
  Importar();  // the one button left now reads Cerrar
  Esperar();
  EXPECT_TRUE(Cerrada());
  EXPECT_EQ(objDeclarante().CODDEC, 1);
  EXPECT_EQ(objDeclarante().NIF, "12345678Z");
  EXPECT_EQ(objDeclarante().Modo, cDeclarante::kAbierto);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  bool declaraciones = false;
  // The returns window is looked for by name among all the top-level ones, and must be visible and
  // not merely exist.
  for (QWidget* w : QApplication::topLevelWidgets())
    declaraciones |= w->objectName() == u"frmDeclaraciones_718" && w->isVisible();
  EXPECT_TRUE(declaraciones);
}

TEST_F(ImportWindow, ADeclarantThatCannotBeReadAgainIsToldAndTheWindowStillLeaves) {
  Abrir({});
  // A column left empty by another program: the declarant no longer loads.
  bases_.EjecutarMod(QStringLiteral("UPDATE TDeclarante SET viad = NULL"));
  // The error window comes up modal while the returns window, shown as the
  // import window leaves, takes the activation (a window of its own here,
  // with no main window around it): it is answered as the modal one.
  bool avisado = false;
  // The press on cmdCerrar does not return while the modal error window is up, so a timer, which
  // still fires in that window's event loop, has to close it.
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&avisado] {
    QWidget* modal = QApplication::activeModalWidget();
    // Any other modal window, or none, is left alone until the next tick, 10 milliseconds later.
    if (!modal || modal->objectName() != u"frmGestErrores_718") return;
    avisado = true;
    modal->close();
  });
  vigia.start(10);
  Boton("cmdCerrar")->click();
  Esperar();
  // Both are needed: the fault was told, and the window left in spite of it.
  EXPECT_TRUE(avisado);
  EXPECT_TRUE(Cerrada());
}

}  // namespace
