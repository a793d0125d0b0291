/*
 * Drives the validation window the way a user would and checks what it shows and what it leaves on
 * disk. A test builds lines for a declarant record and its declared records, opens the window on a
 * file holding them, ticks options if needed and presses cmdValidar. It then reads the counters,
 * the error file, the message told and the copies written. Because messages and dialogs come up
 * while a button is being pressed, their answers are set up before that click. The window, the
 * temporary folder and the last message are shared through the fixture, so tests that loop over
 * cases delete the window before opening the next one.
 */
#include <QCheckBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <functional>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/seleccion/ctrSelFichero.h"
#include "tests/program/output/EscritorioPrueba.h"
#include "tests/program/output/ejecucion/FicherosRaros.h"
#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Preguntas.h"

namespace {

// Builds a declared record that differs from its siblings just by its invoice text, such as F-7
// for 7, written at position 178.
QString Emitida(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}

// A declarant record of `registros` records of 1,000.00 + 210.00 VAT each,
// without the stamp the copies put at its end.
QString Declarante(int registros, qint64 desfase = 0) {
  // Writes an amount as a blank followed by 17 digits, counted in hundredths: 100000 for two
  // records gives 200000, padded to 00000000000200000. The offset is added once to the total, not
  // once per record, so desfase = 1 puts each declared total exactly 0.01 away from the sum of the
  // records.
  const auto importe = [registros, desfase](qint64 unidad) {
    return u' ' + QString::number(unidad * registros + desfase).rightJustified(17, u'0');
  };
  // Positions in En count from 1, while the checks on the written copies use mid, which counts
  // from 0: the record count placed at 138 here is read back there with mid(137, 9).
  return Prueba::Declarante()
      .En(138, QString::number(registros).rightJustified(9, u'0'))
      .En(147, importe(100000))
      .En(165, importe(21000))
      .En(183, importe(121000))
      .En(498, "   ");
}

// The validation's own title, "Validar fichero" or "Balioztatu fitxategia",
// without its access key.
QString TituloValidacion(int32_t base) {
  // The text is copied into a QString of its own before remove, which changes the string it is
  // called on. The base picks the language, as the same offset 318 is added to kCastellano or
  // kEuskera.
  return QString(TablaCadenas::Texto(base + 318)).remove(u'&');
}

// Returns one line more than `registros`, because the declarant goes first: Fichero(2) has three
// lines. Tests that sit on a line limit have to allow for that extra line.
QStringList Fichero(int registros, qint64 desfase = 0) {
  QStringList lineas{Declarante(registros, desfase)};
  for (int i = 1; i <= registros; ++i) lineas << Emitida(i);
  return lineas;
}

// Adds to the shared window fixture the controls of this window: its option boxes, the choice of a
// destination and the press of cmdValidar.
class ValidationWindow : public VentanasEjecucionPrueba {
 protected:
  // Hides the base method of the same name and calls it with this window's name, so a test hands
  // over just the lines of the file to check.
  QWidget* Abrir(const QStringList& lineas) {
    return VentanasEjecucionPrueba::Abrir("frmValidacionFichero_718", lineas);
  }
  QCheckBox* Casilla(const char* nombre) const {
    return Prueba::Hijo<QCheckBox>(ventana_, QString::fromLatin1(nombre));
  }
  // Ticks an option and chooses its destination in the save dialog.
  void Destino(const char* opcion, const QString& ruta) {
    // The option has to be clicked first, since cmdRuta is disabled until one is ticked. A click
    // toggles, so calling this with the option already ticked would clear it instead.
    Casilla(opcion)->click();
    // Set up before cmdRuta is pressed, because the save dialog appears during that click and
    // needs an answer then. The path is captured by value, so the handler holds its own copy.
    Prueba::CuandoAparezca(QStringLiteral("cmdgBrowser"), [ruta](QWidget* w) {
      Prueba::Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->setText(ruta);
      static_cast<QDialog*>(w)->accept();
    });
    Boton("cmdRuta")->click();
  }
  // After a run this same button reads "Cerrar", so a second call without choosing another file
  // first would press the closing button, not start a new run.
  void Validar() { Boton("cmdValidar")->click(); }
};

TEST_F(ValidationWindow, AValidFileCountsEveryRecordAsCorrect) {
  Abrir(Fichero(2));
  EXPECT_FALSE(Casilla("chkDVD")->isEnabled());
  EXPECT_FALSE(Boton("cmdRuta")->isEnabled());
  Validar();
  // The five counters end with the correct, the unchecked and the faulty records, and those three
  // add up to the second one. Here 3 + 0 + 0 = 3, with the declarant counted as a record too.
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 3, 0, 0}));
  EXPECT_EQ(Errores(), "");
  EXPECT_EQ(Guardados(), 0);
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  // Once the run is over cmdValidar takes the role of the closing button, and cmdCerrar is hidden
  // so that two of them are not shown side by side.
  EXPECT_EQ(Texto("cmdValidar"), "Cerrar");
  EXPECT_FALSE(Boton("cmdCerrar")->isVisible());
  EXPECT_FALSE(BarraDeProgreso().isVisible());
}

// Tab walks the window as it reads: the file to check, the options, the
// destination, then the commands.
TEST_F(ValidationWindow, TabFollowsTheWindowFromTopToBottom) {
  Abrir(Fichero(2));
  // Ticking the option enables cmdRuta, which otherwise would be passed over. chkDVD stays
  // disabled for a file this small, so it is absent from the expected order.
  Casilla("chkTelematica")->click();
  QStringList orden;
  QWidget* paso = Prueba::Hijo<QWidget>(ventana_, QStringLiteral("cmdExplorar"));
  // Six rounds for five stops: the last one must come back to cmdExplorar, which shows that the
  // chain closes without a further stop.
  for (int i = 0; i < 6; ++i) {
    orden << paso->objectName();
    // Qt's focus chain also holds labels, hidden widgets and disabled ones, so the walk moves on
    // until it finds a widget where Tab would really stop.
    do paso = paso->nextInFocusChain();
    while (!(paso->focusPolicy() & Qt::TabFocus) || !paso->isVisibleTo(ventana_) ||
           !paso->isEnabled());
  }
  // The path boxes only show: Tab passes them by.
  EXPECT_EQ(orden, (QStringList{"cmdExplorar", "chkTelematica", "cmdRuta", "cmdValidar",
                                "cmdCerrar", "cmdExplorar"}));
}

TEST_F(ValidationWindow, TheCDDVDOptionIsOfferedFromAFileOf23998Lines) {
  // The declarant record and the declared ones: 23,997 and 23,998 lines.
  Abrir(Fichero(23996));
  EXPECT_FALSE(Casilla("chkDVD")->isEnabled());
  // 23,997 declared records and their declarant make 23,998 lines, the first size at which the
  // option is offered.
  const QString grande = Archivo(Fichero(23997), QStringLiteral("GRANDE.txt"));
  Elegir(grande);
  EXPECT_EQ(qobject_cast<ctrSelFichero*>(objGeneral().ctlSelFichero)->RutaFichero(), grande);
  EXPECT_TRUE(Casilla("chkDVD")->isEnabled());
  Casilla("chkDVD")->click();
  EXPECT_TRUE(Boton("cmdRuta")->isEnabled());
  // Back to the smaller file: the option is off again, a tick stays.
  Elegir(objSelFichero().RutaPorDefecto);
  EXPECT_FALSE(Casilla("chkDVD")->isEnabled());
  // No run has taken place yet, so the change of file only disables the box. After a run, choosing
  // another file clears the tick as well.
  EXPECT_TRUE(Casilla("chkDVD")->isChecked());
}

TEST_F(ValidationWindow, CancelMidRunStopsAtTheNextStepWithoutVerdict) {
  Abrir(Fichero(99999));
  // Pressed once the bar has passed line 1,000, however fast the run is; the
  // run reads the click at its next step.
  Prueba::CancelarEnCurso cancelar;
  int lineasAlCancelar = 0;
  // The label is read at the moment of cancelling, which gives a lower bound for the final count
  // whatever the speed of the machine.
  cancelar.CancelarEnLinea(1000, [&] { lineasAlCancelar = Texto("labelNoTotal").toInt(); });
  Validar();
  ASSERT_TRUE(cancelar.pulsado) << "the run ended before its bar reached line 1,000";
  EXPECT_GE(lineasAlCancelar, 1000) << "the window's count is the bar's";
  EXPECT_TRUE(cancelar.oculta);
  // At most one more step may follow the click. More would mean that the run went on without
  // looking at the cancellation.
  EXPECT_LE(cancelar.pasos, 1);
  const std::vector<int> contadores = Contadores();
  EXPECT_GE(contadores[0], lineasAlCancelar);
  // The file has 99,999 declared records plus the declarant, 100,000 lines, so a lower count
  // proves that the run stopped before the end.
  EXPECT_LT(contadores[0], 100000);
  // Cancelled: no record faulty, so nothing to read in the error file.
  EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
  EXPECT_EQ(Texto("cmdValidar"), "Cerrar");
}

TEST_F(ValidationWindow, TotalsOneHundredthOffAreToldAndNothingIsCopied) {
  // The declarant states 2,000.01, 420.01 and 2,420.01 while the two records add up to 2,000.00,
  // 420.00 and 2,420.00.
  Abrir(Fichero(2, 1));
  const QString destino = carpeta_.filePath(QStringLiteral("ENVIO.txt"));
  Destino("chkTelematica", destino);
  EXPECT_EQ(Texto("lblRuta"), destino);
  AceptarMensaje();
  Validar();
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(341));
  EXPECT_EQ(mensaje_, TablaCadenas::Texto(340));
  // The three records are each correct in themselves, so the mismatch in the totals shows up in
  // the message and not in the faulty counter.
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 3, 0, 0}));
  // The parts take the chosen name with a number before the extension, ENVIO.txt becoming
  // ENVIO_00.txt, so this is the name to look for.
  EXPECT_FALSE(QFile::exists(carpeta_.filePath(QStringLiteral("ENVIO_00.txt"))));
}

TEST_F(ValidationWindow, AFileWithoutDeclarantStopsAfterItsFirstLine) {
  QStringList lineas;
  for (int i = 1; i <= 10; ++i) lineas << Emitida(i);
  Abrir(lineas);
  Validar();
  // The first line is faulty for not being a declarant, and the other nine count as unchecked: 0 +
  // 9 + 1 = 10.
  EXPECT_EQ(Contadores(), (std::vector<int>{10, 10, 0, 9, 1}));
  // The error file is compared byte for byte in Latin-1, where the accented letter takes a single
  // byte, and its line ends with CR LF.
  EXPECT_EQ(Errores(), QString::fromUtf8("Linea  --- 1 --- \" valor = \" \" - Descripción = "
                                         "\"No existe declarante\"\r\n")
                           .toLatin1());
  EXPECT_TRUE(Boton("cmdEditarErrores")->isEnabled());
}

// The counters, the bars and the error file's button tell of the file
// run; a file chosen after the run, another or the same one again, shows
// none of them.
TEST_F(ValidationWindow, AFileChosenAfterARunClearsTheCounters) {
  QStringList sinDeclarante;
  for (int i = 1; i <= 10; ++i) sinDeclarante << Emitida(i);
  const std::vector<int> ninguno{0, 0, 0, 0, 0};
  const struct {
    const char* nombre;
    QStringList lineas;
    std::vector<int> contadores;
    bool otro;  // another file chosen, or the same one again
  } casos[] = {
      {"valid, another file", Fichero(2), {3, 3, 3, 0, 0}, true},
      {"without declarant, another file", sinDeclarante, {10, 10, 0, 9, 1}, true},
      {"without declarant, the same file", sinDeclarante, {10, 10, 0, 9, 1}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Abrir(c.lineas);
    Validar();
    ASSERT_EQ(Contadores(), c.contadores);
    // The button follows the faulty counter, the last of the five, so it is enabled in the two
    // cases without declarant and disabled in the valid one.
    EXPECT_EQ(Boton("cmdEditarErrores")->isEnabled(), c.contadores[4] > 0);
    // The default path is the file the window was opened on, so choosing it again covers the case
    // where the path does not change but the results must still be cleared.
    const QString elegido =
        c.otro ? Archivo(Fichero(1), QStringLiteral("otro.txt")) : objSelFichero().RutaPorDefecto;
    Elegir(elegido);
    ASSERT_EQ(Prueba::Hijo<ctrSelFichero>(ventana_, QStringLiteral("ctrSelFichero"))->RutaFichero(),
              elegido);
    EXPECT_EQ(Contadores(), ninguno);
    for (const QProgressBar* barra : ventana_->findChildren<QProgressBar*>())
      EXPECT_EQ(barra->value(), 0) << barra->objectName().toStdString();
    EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());
    delete ventana_.data();
  }
}

// The options asked for the file run go with it: another file chosen after
// the run finds none ticked and no destination, as the window opened, and the
// CD/DVD copy offered by the new file's size.
TEST_F(ValidationWindow, AnotherFileChosenAfterARunFindsTheOptionsAsTheWindowOpened) {
  Abrir(Fichero(2));
  Validar();
  ASSERT_EQ(Texto("cmdValidar"), "Cerrar");
  // The option is ticked after the run has ended, so both the tick and the destination must go
  // when the next file is chosen.
  Destino("chkTelematica", carpeta_.filePath(QStringLiteral("envio.txt")));
  ASSERT_FALSE(Texto("lblRuta").isEmpty());
  Elegir(Archivo(Fichero(23997), QStringLiteral("GRANDE.txt")));
  EXPECT_FALSE(Casilla("chkTelematica")->isChecked());
  EXPECT_TRUE(Casilla("chkTelematica")->isEnabled());
  EXPECT_FALSE(Casilla("chkDVD")->isChecked());
  EXPECT_TRUE(Casilla("chkDVD")->isEnabled()) << "offered by the size of the file chosen";
  EXPECT_FALSE(Boton("cmdRuta")->isEnabled());
  EXPECT_TRUE(Texto("lblRuta").isEmpty());
  EXPECT_FALSE(Prueba::Hijo<QLabel>(ventana_, QStringLiteral("lblTitRuta"))->isVisible());
  // The large file run with its CD/DVD copy ticked, then a small file
  // chosen: the copy is neither ticked nor offered.
  Validar();
  Esperar();
  // Had cmdValidar still been the closing button, the second press would have closed the window.
  // Finding it open shows that choosing a file gave the button its validating role back.
  ASSERT_FALSE(Cerrada());
  ASSERT_EQ(Texto("cmdValidar"), "Cerrar");
  Casilla("chkDVD")->click();
  Elegir(Archivo(Fichero(1), QStringLiteral("otro.txt")));
  EXPECT_FALSE(Casilla("chkDVD")->isChecked());
  EXPECT_FALSE(Casilla("chkDVD")->isEnabled());
}

TEST_F(ValidationWindow, AFaultyDeclarantYearStopsTheRunToo) {
  Abrir({Prueba::Declarante("1999"), Emitida(1), Emitida(2)});
  Validar();
  // The declarant is the faulty record and the two after it are left unchecked: 0 + 2 + 1 = 3. A
  // fault in a declared record does not stop the run in this way.
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 0, 2, 1}));
  EXPECT_TRUE(Errores().contains("2009 - 2017"));
}

TEST_F(ValidationWindow, TheTelematicCopyRebuildsItsDeclarantAndOpensTheSubmissionPage) {
  // Must exist before the run: it receives the page opened at the end and keeps it in `abiertas`,
  // where the test counts it.
  Prueba::EscritorioPrueba escritorio;
  Abrir(Fichero(2));
  Destino("chkTelematica", carpeta_.filePath(QStringLiteral("ENVIO.txt")));
  AceptarMensaje();
  Validar();
  // The part bears another name than the one chosen: the end message names
  // its folder and itself.
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(346));
  EXPECT_TRUE(mensaje_.contains(QDir::toNativeSeparators(carpeta_.path())))
      << mensaje_.toStdString();
  EXPECT_TRUE(mensaje_.contains(QStringLiteral("ENVIO_00.txt"))) << mensaje_.toStdString();
  EXPECT_FALSE(mensaje_.contains(TablaCadenas::Texto(832))) << "the page opened";
  const QByteArray parte = Prueba::LeerBytes(carpeta_.filePath(QStringLiteral("ENVIO_00.txt")));
  // One declarant and two declared records, each ended by CR LF.
  ASSERT_EQ(parte.count("\r\n"), 3);
  EXPECT_EQ(parte.mid(116, 4), "0001");
  EXPECT_EQ(parte.mid(137, 9), "000000002");
  EXPECT_EQ(parte.mid(146, 18), " 00000000000200000");
  // The source declarant has three blanks at this place, so finding 718 shows that the copy wrote
  // its own declarant instead of repeating the source's.
  EXPECT_EQ(parte.mid(497, 3), "718");
  EXPECT_EQ(escritorio.abiertas.size(), 1);
}

// Writes "ANTERIOR" into each of `rutas`.
void Anteriores(const QStringList& rutas) {
  // The writer ends the line with CR LF, so an untouched file reads back as "ANTERIOR\r\n".
  for (const QString& ruta : rutas) Prueba::EscribirArchivo(ruta, {QStringLiteral("ANTERIOR")});
}

TEST_F(ValidationWindow, TelematicPartsAlreadyThereAreAskedAboutAndAllPartsAreTold) {
  const QString destino = carpeta_.filePath(QStringLiteral("ENVIO.txt"));
  const QStringList partes{carpeta_.filePath(QStringLiteral("ENVIO_00.txt")),
                           carpeta_.filePath(QStringLiteral("ENVIO_01.txt"))};
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    // Sets the language for this round of the loop. It has to come before the window is opened, so
    // that its texts are the ones found at `idioma` plus their offset.
    IdiomaPrueba enIdioma(idioma);
    Anteriores(partes);
    // Cancelar: neither part is written, and nothing more is said.
    Abrir(Fichero(8000));
    Destino("chkTelematica", destino);
    QStringList textos;
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&textos](QWidget* w) {
      textos << Prueba::Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      Prueba::Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
    });
    Validar();
    // Asserted, not just expected, because textos[0] is read next. Exactly one message also shows
    // that cancelling ends the matter without an end message.
    ASSERT_EQ(textos.size(), 1);
    // Both existing parts are listed in one question, between its opening and closing texts,
    // instead of asking once per part.
    EXPECT_EQ(textos[0], TablaCadenas::Texto(idioma + 834) + u'\n' +
                             QDir::toNativeSeparators(partes[0]) + u'\n' +
                             QDir::toNativeSeparators(partes[1]) + u'\n' +
                             TablaCadenas::Texto(idioma + 835));
    for (const QString& parte : partes)
      EXPECT_EQ(Prueba::LeerBytes(parte), QByteArray("ANTERIOR\r\n"));
    delete ventana_.data();
    // Aceptar, without a browser: both parts written and told, with the
    // submission address.
    Abrir(Fichero(8000));
    Destino("chkTelematica", destino);
    // The question is answered first and AceptarMensaje is set up only then, so that it takes the
    // end message and `mensaje_` holds that text rather than the question's.
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this](QWidget* w) {
      Prueba::Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
      AceptarMensaje();
    });
    Validar();
    EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(idioma + 346));
    // Splitting by lines checks the order as well as the content: the folder, the indented parts,
    // an empty line, then the notice and the submission address.
    EXPECT_EQ(mensaje_.split(u'\n'),
              (QStringList{
                  TablaCadenas::Texto(idioma + 831), QDir::toNativeSeparators(carpeta_.path()),
                  QStringLiteral("    ENVIO_00.txt"), QStringLiteral("    ENVIO_01.txt"), QString(),
                  TablaCadenas::Texto(idioma + 832), objSelFichero().RecogerRutaURL().trimmed()}));
    // Each part has to start with its own declarant, the second one included, although the source
    // holds a single one.
    for (const QString& parte : partes)
      EXPECT_EQ(Prueba::LeerBytes(parte).left(1), QByteArray("1")) << "a declarant record";
    delete ventana_.data();
  }
}

TEST_F(ValidationWindow, ACDDVDCopyOverAFileAlreadyThereIsAskedAboutAndCancelarKeepsIt) {
  const QString destino = carpeta_.filePath(QStringLiteral("CD.txt"));
  Anteriores({destino});
  Abrir(Fichero(23997));
  // The file has 23,998 lines so that chkDVD is enabled; a click on a disabled box would do
  // nothing and cmdRuta would stay disabled.
  Destino("chkDVD", destino);
  QString pregunta;
  Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&pregunta](QWidget* w) {
    pregunta = Prueba::Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
    Prueba::Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
  });
  Validar();
  // The question names the chosen path as it is: unlike the telematic copy, this one takes no part
  // number.
  EXPECT_EQ(pregunta, TablaCadenas::Texto(833).arg(QDir::toNativeSeparators(destino)));
  EXPECT_EQ(Prueba::LeerBytes(destino), QByteArray("ANTERIOR\r\n"));
}

TEST_F(ValidationWindow, ACopyOntoItsOwnSourceIsRefusedAndTheSourceStays) {
  // The source already bears the name that the first part of ENVIO.txt would take, so the copy
  // would overwrite the file it reads from. Abrir is not used because the source needs this exact
  // name.
  objSelFichero().RutaPorDefecto = Archivo(Fichero(1), QStringLiteral("ENVIO_00.txt"));
  ventana_ = MostrarVentana(QStringLiteral("frmValidacionFichero_718"));
  const QByteArray antes = Prueba::LeerBytes(objSelFichero().RutaPorDefecto);
  Destino("chkTelematica", carpeta_.filePath(QStringLiteral("ENVIO.txt")));
  AceptarMensaje();
  Validar();
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(600));
  EXPECT_TRUE(mensaje_.contains(QStringLiteral("ENVIO_00.txt")));
  EXPECT_EQ(Prueba::LeerBytes(objSelFichero().RutaPorDefecto), antes);
}

TEST_F(ValidationWindow, AnOptionWithoutDestinationIsToldAndNothingRuns) {
  Abrir(Fichero(1));
  Casilla("chkTelematica")->click();
  EXPECT_TRUE(Boton("cmdRuta")->isEnabled());
  AceptarMensaje();
  Validar();
  EXPECT_EQ(mensaje_, TablaCadenas::Texto(338));
  EXPECT_EQ(tituloMensaje_, TablaCadenas::Texto(339));
  EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
  // A second click unticks the option, which disables cmdRuta again and leaves no destination
  // shown.
  Casilla("chkTelematica")->click();
  EXPECT_FALSE(Boton("cmdRuta")->isEnabled());
  EXPECT_EQ(Texto("lblRuta"), "");
}

// A refusal or a fault of the window is told under the warning sign: the
// information sign is for what went well.
TEST_F(ValidationWindow, ARefusalOrAFaultIsToldUnderTheWarningSign) {
  const struct {
    const char* que;
    std::function<void()> abrir;  // the window as the user meets it
  } casos[] = {
      {"an option ticked without its destination",
       [this] {
         Abrir(Fichero(1));
         Casilla("chkTelematica")->click();
       }},
      {"the file chosen is gone",
       [this] {
         // The file is removed once the window is open on it, so its absence is met by the run and
         // not by the choice of file.
         Abrir(Fichero(1));
         QFile::remove(objSelFichero().RutaPorDefecto);
       }},
      {"a file that is not text",
       [this] {
         objSelFichero().RutaPorDefecto = Prueba::EscribirBytes(
             carpeta_.filePath(QStringLiteral("imagen.img")), Prueba::BytesNulos());
         ventana_ = MostrarVentana(QStringLiteral("frmValidacionFichero_718"));
       }},
      {"an empty file", [this] { Abrir({}); }},
      {"totals that differ from the records'", [this] { Abrir(Fichero(2, 1)); }},
      {"a copy onto its own source",
       [this] {
         objSelFichero().RutaPorDefecto = Archivo(Fichero(1), QStringLiteral("ENVIO_00.txt"));
         ventana_ = MostrarVentana(QStringLiteral("frmValidacionFichero_718"));
         Destino("chkTelematica", carpeta_.filePath(QStringLiteral("ENVIO.txt")));
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    c.abrir();
    // Created after the window is prepared, so that it gathers the messages of the run, with the
    // sign each one was told under.
    const Prueba::Preguntas mensajes(true);
    Validar();
    ASSERT_EQ(mensajes.Signos().size(), 1u);
    EXPECT_EQ(mensajes.Signos()[0], Prueba::Signo::Advertencia)
        << mensajes.Textos()[0].toStdString();
    delete ventana_.data();
  }
}

TEST_F(ValidationWindow, AnEmptyFileIsToldInEitherLanguageAndNothingRuns) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Abrir({});
    // Kept before the run to compare afterwards: a refused file must not turn the button into the
    // closing one.
    const QString caption = Texto("cmdValidar");
    AceptarMensaje();
    Validar();
    EXPECT_EQ(mensaje_, TablaCadenas::Texto(base + 807)
                            .arg(QDir::toNativeSeparators(objSelFichero().RutaPorDefecto)));
    EXPECT_EQ(tituloMensaje_, TituloValidacion(base));
    EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Texto("cmdValidar"), caption) << "the window waits for another file";
    delete ventana_.data();
  }
}

TEST_F(ValidationWindow, AFileThatIsNotTextIsRefusedAtOnceInEitherLanguage) {
  const QString programa = CarpetaArchivosPrograma();
  // The program's folder is listed before and after both languages, so that any file left behind
  // there by a refused file makes the test fail.
  const QStringList antes = QDir(programa).entryList(QDir::Files);
  const QString ruta = carpeta_.filePath(QStringLiteral("imagen.img"));
  Prueba::EscribirBytes(ruta, Prueba::BytesNulos());
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // Chosen when the window opens: the file is not converted.
    objSelFichero().RutaPorDefecto = ruta;
    // Opened directly, since the file holds raw bytes and Abrir writes lines of text.
    ventana_ = MostrarVentana(QStringLiteral("frmValidacionFichero_718"));
    EXPECT_EQ(Prueba::Convertidos(QDir::tempPath()), QStringList());
    const QString rotulo = Texto("cmdValidar");
    AceptarMensaje();
    Validar();
    EXPECT_EQ(mensaje_, TablaCadenas::Texto(base + 728).arg(QDir::toNativeSeparators(ruta)));
    EXPECT_EQ(tituloMensaje_, TituloValidacion(base));
    EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Texto("cmdValidar"), rotulo) << "the window waits for another file";
    delete ventana_.data();
  }
  EXPECT_EQ(QDir(programa).entryList(QDir::Files), antes);
  EXPECT_EQ(Prueba::Convertidos(QDir::tempPath()), QStringList());
}

TEST_F(ValidationWindow, AByteThatIsNotUtf8InAMarkedUtf8FileFaultsItsRecordAlone) {
  Abrir({});
  // The window opens on an empty file, which is then replaced on disk. The run has to read the
  // file as it stands when cmdValidar is pressed.
  Prueba::EscribirBytes(objSelFichero().RutaPorDefecto, Prueba::Utf8ConByteMalo());
  Validar();
  // Twenty correct records and one faulty, with none unchecked: the bad byte neither stops the run
  // nor spoils the records after it.
  EXPECT_EQ(Contadores(), (std::vector<int>{21, 21, 20, 0, 1}));
  EXPECT_EQ(Errores(), Prueba::FalloByteMalo());
  EXPECT_TRUE(Boton("cmdEditarErrores")->isEnabled());
}

TEST_F(ValidationWindow, AStateLayoutFileIsCopiedFromItsConversionWhichGoesWithTheRun) {
  Prueba::EscritorioPrueba escritorio;
  // The three records are joined with no separator, so the file is a single unbroken line and has
  // to be converted before it can be read record by record.
  Abrir({Fichero(2).join(QString())});
  EXPECT_EQ(Prueba::Convertidos(CarpetaArchivosPrograma()), QStringList());
  ASSERT_EQ(Prueba::Convertidos(QDir::tempPath()).size(), 1) << "converted when chosen";
  Destino("chkTelematica", carpeta_.filePath(QStringLiteral("ENVIO.txt")));
  AceptarMensaje();
  Validar();
  EXPECT_TRUE(objImportacion().Estatal);
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 3, 0, 0}));
  const QByteArray parte = Prueba::LeerBytes(carpeta_.filePath(QStringLiteral("ENVIO_00.txt")));
  EXPECT_EQ(parte.count("\r\n"), 3);
  // The copy is made from the converted file, so that file has to last until the part is written
  // and be gone when the run ends.
  EXPECT_EQ(Prueba::Convertidos(QDir::tempPath()), QStringList());
}

TEST_F(ValidationWindow, AStampedCopyIntoAFullFolderIsToldAndLeavesTheFolderAsItWas) {
  Abrir(Fichero(200));
  Prueba::CarpetaAveriada lleno(carpeta_.filePath(QStringLiteral("lleno")), Prueba::Averia::Llena,
                                {{QStringLiteral("ENVIO_00.txt"), "el envio anterior\r\n"}},
                                Prueba::CarpetaAveriada::kPagina);
  // Taken with the earlier ENVIO_00.txt in place. The same state at the end means that the earlier
  // part is still there and no half-written file is left beside it.
  const QStringList antes = lleno.Estado();
  Destino("chkTelematica", lleno.Ruta(QStringLiteral("ENVIO.txt")));
  AceptarMensajes(2);  // replace the earlier part, then the failure
  // Just the run goes through Con: the window, the destination and the answers to the messages are
  // prepared outside it.
  lleno.Con([this] { Validar(); });
  EXPECT_EQ(mensaje_, Prueba::MensajeEscrituraEsperado(lleno.Ruta(QStringLiteral("ENVIO_00.txt")),
                                                       lleno.Motivo(), kCastellano, true));
  EXPECT_EQ(lleno.Estado(), antes);
}

TEST_F(ValidationWindow, SpeaksBasque) {
  IdiomaPrueba euskera(kEuskera);
  // The third line bears 20141399 at position 101, which is no calendar date when read as year,
  // month and day.
  Abrir({Prueba::Declarante(), Emitida(1), Prueba::Emitida().En(101, "20141399")});
  EXPECT_EQ(Texto("chkDVD"), "Sortu CD/DVDrako fitxategia");
  EXPECT_EQ(Texto("lblFichAVal"), "Balioztatu nahi den fitxategia");
  Validar();
  EXPECT_EQ(Contadores(), (std::vector<int>{3, 3, 2, 0, 1}));
  EXPECT_TRUE(Errores().startsWith("Lerroa --- 3 --- "));
  EXPECT_EQ(Texto("cmdValidar"), "Itxi");
}

}  // namespace
