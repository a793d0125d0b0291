// The returns window's results and details panels driven as a user does.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>

#include "program/resources/TablaCadenas.h"
#include "program/returns/SalidaDeclaracion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/TextosQt.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/ventanas/Enganche.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/ImpresionPrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Regional.h"
#include "tests/support/program/Signos.h"

namespace {

using Prueba::Hijo;

// Checks what the results and details panels show, correct, save and print. Tests put records
// straight into the database with SQL, open the window and press its buttons; the panels' boxes,
// the files and the PDFs are then compared with the stored amounts. Dialogs come up while a press
// is still running, so their answers are registered before it, and the message box's text and sign
// are left in mensaje_ and signo_. ImpresionSinImpresoraTest repeats the printing without a
// default printer. Tests that redirect the global RutaTelematica put it back themselves.
class PanelesDeclaracionTest : public VentanaDeclaracionesTest {
 protected:
  // Answers the program's next message box, keeping its text and its sign.
  void ResponderMensaje(const char* boton = "cmdAceptar") {
    // The handler runs later, inside the press that brings up the box. `boton` is captured as a
    // bare pointer, so it must be a string that lives that long, such as a literal.
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, boton](QWidget* w) {
      mensaje_ = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      signo_ = Prueba::SignoDe(w);
      Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
  }
  // A record of book `libro` with its four amounts in hundredths.
  void Registro(int32_t csci, const char* libro, qint64 bimp, qint64 cuota = 0, qint64 imptf = 0,
                qint64 coste = 0) {
    // Amounts are whole hundredths: 1234567 is 12.345,67. Only the columns the totals need are
    // filled; the tests that list single invoices use Emitida, which stores every field.
    bases_.EjecutarMod(QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL, BIMP, "
                                      "CUOTA, IMPTF, BASEIMPCOSTE) VALUES (%1, '22222222J', "
                                      "'X', '%2', %3, %4, %5, %6)")
                           .arg(csci)
                           .arg(QLatin1String(libro))
                           .arg(bimp)
                           .arg(cuota)
                           .arg(imptf)
                           .arg(coste));
  }
  // `cuantos` records of book `libro`, each of base `bimp` hundredths, in one
  // statement.
  void Registros(int32_t csci, const char* libro, int cuantos, qint64 bimp) {
    // Counts from 1 up to `cuantos`, which must be at least 1, since the first row is produced
    // before the limit is looked at. A single statement keeps a group of 1233 records quick to
    // store.
    bases_.EjecutarMod(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < %1) INSERT INTO tOperadores (CSCI, NIF, "
                                      "NOMBRE, CDTL, BIMP, CUOTA, IMPTF, BASEIMPCOSTE) SELECT %2, "
                                      "'22222222J', 'X', '%3', %4, 0, 0, 0 FROM n")
                           .arg(cuantos)
                           .arg(csci)
                           .arg(QLatin1String(libro))
                           .arg(bimp));
  }
  // An issued invoice of 100.00 to `nif`, every field stored.
  void Emitida(int32_t csci, const char* nif) {
    // The second .arg fills both places marked %2, so the invoice number carries the tax number:
    // 22222222J gets F-22222222J. A listing can thus be searched for one invoice without
    // ambiguity.
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, "
                       "CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, "
                       "IDFACTURA, NODEREG) VALUES (%1, '%2', '', 'CLIENTE', '', 0, '', 'E', 'A', "
                       "20140115, 0, 2100, 10000, 0, 0, 0, 'F-%2', '')")
            .arg(csci)
            .arg(QLatin1String(nif)));
  }
  static QString Caja(QWidget* v, const QString& nombre) {
    return Hijo<CajaNum>(v, nombre)->text();
  }
  // Types `texto` into a range box and leaves it, as the user does with Tab.
  static void Rango(QWidget* v, const QString& nombre, const QString& texto) {
    // setText() alone would not do: the correction of a range and the copy of "de" into "a" happen
    // when the box loses the focus. The focus goes to Cerrar without pressing it, so the panel
    // stays open.
    auto* caja = Hijo<CajaNum>(v, nombre);
    caja->setFocus();
    caja->setText(texto);
    Hijo<QWidget>(v, QStringLiteral("cmdCerrarDet"))->setFocus();
    QCoreApplication::processEvents();
  }

  QString mensaje_;
  // Starts as Otro, so a test expecting the warning sign cannot pass without a box having been
  // answered.
  Prueba::Signo signo_ = Prueba::Signo::Otro;
};

// Leaving "de" copies its value into "a"; a click into "a", anywhere, and
// typing replace that copy, in either language.
TEST_F(PanelesDeclaracionTest, AClickIntoACopiedRangeBoxAndTypingReplaceIt) {
  // Ten records, so that 1 and 5 are both valid positions and no correction interferes.
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 10);
  Registros(csci, "E", 10, 100);
  for (const int32_t base : {kCastellano, kEuskera}) {
    SCOPED_TRACE(base);
    // Declared before the window is opened, so that the window is built in this language, and
    // deleted only after it.
    IdiomaPrueba idioma(base);
    QWidget* v = Abrir();
    Pulsar(v, "cmdDetalles");
    auto* de = Hijo<CajaNum>(v, QStringLiteral("cnuDetDeExp"));
    auto* a = Hijo<CajaNum>(v, QStringLiteral("cnuDetAExp"));
    const auto clic = [](QWidget* caja) {
      // The middle of the box, away from the short text, where a click would normally just place
      // the cursor.
      QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier,
                        QPoint(caja->width() / 2, caja->height() / 2));
    };
    clic(de);
    QTest::keyClicks(de, QStringLiteral("1"));
    // This click takes the focus from "de", which copies 1 into "a", and must leave that copy
    // selected.
    clic(a);
    EXPECT_EQ(a->selectedText(), QStringLiteral("1")) << "the copy of \"de\"";
    // With the copy selected, 5 replaces it; with a mere cursor in the box the result would be 15
    // or 51.
    QTest::keyClicks(a, QStringLiteral("5"));
    EXPECT_EQ(a->text(), QStringLiteral("5"));
    // Leaving "a" runs the correction once more. The range 1 to 5 is in order and within the ten
    // records, so both boxes keep what was typed.
    Hijo<QWidget>(v, QStringLiteral("cmdCerrarDet"))->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(a->text(), QStringLiteral("5"));
    EXPECT_EQ(de->text(), QStringLiteral("1"));
    delete v;
  }
}

// However the details panel is opened, the keyboard starts in its first
// range box open to input (its Cerrar when none is): typing goes there, and
// Enter never leaves the panel for the declarant window.
TEST_F(PanelesDeclaracionTest, TheDetailsPanelOpensWithTheKeyboardInItsFirstOpenRangeBox) {
  struct Caso {
    const char* como;
    // The book of the return's records; none without.
    const char* libro;
    // The key pressed on the focused Detalles; none for a click.
    int tecla;
    // Object name of the widget that must have the keyboard once the panel is open.
    const char* foco;
  };
  // With received invoices only, the issued section's boxes are closed and the first open one is
  // cnuDetDeRec. Without records every range is closed, which leaves the Cerrar button.
  const Caso casos[] = {
      {"a click", "E", 0, "cnuDetDeExp"},
      {"Space", "E", Qt::Key_Space, "cnuDetDeExp"},
      {"Enter", "E", Qt::Key_Return, "cnuDetDeExp"},
      {"Enter, received invoices only", "R", Qt::Key_Return, "cnuDetDeRec"},
      {"a click, no records", nullptr, 0, "cmdCerrarDet"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    // Each round stores its own return and removes it at the end, so the books of one case never
    // open boxes in the next.
    const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
    if (c.libro) Registros(csci, c.libro, 3, 100);
    // A QPointer, because an Enter that left for another window could delete this one; the check
    // further down then fails instead of reading freed memory.
    QPointer<frmDeclaraciones_718> v = Abrir();
    if (c.tecla == 0) {
      Pulsar(v, "cmdDetalles");
    } else {
      auto* detalles = Hijo<QPushButton>(v, QStringLiteral("cmdDetalles"));
      // The button needs the focus before the key is sent, as when the user has reached it with
      // Tab.
      detalles->setFocus(Qt::TabFocusReason);
      Prueba::Pulsar(detalles, c.tecla,
                     c.tecla == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
    EXPECT_EQ(Prueba::Foco(), Hijo<QWidget>(v, QString::fromLatin1(c.foco)))
        << (Prueba::Foco() ? Prueba::Foco()->objectName().toStdString() : "nothing");
    if (c.libro) {
      // Typed without a click first, so it reaches the box only if the focus is really there. With
      // three records, 2 is a valid position.
      Prueba::Teclear(Prueba::Foco(), QStringLiteral("2"));
      EXPECT_EQ(Caja(v, QString::fromLatin1(c.foco)), QStringLiteral("2"));
    }
    Prueba::PulsarEnter(Prueba::Foco());
    QCoreApplication::processEvents();
    ASSERT_TRUE(v) << "the returns window went";
    // The window may still exist while its unloading is already under way, so being alive is not
    // enough.
    EXPECT_FALSE(v->Descargando());
    // Enter in a range box does nothing; in Cerrar it closes the panel.
    EXPECT_EQ(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible(), c.libro != nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_NE(w->objectName(), QStringLiteral("frmDeclarante_718"));
    delete v;
    // Records first and then returns; a return left behind would appear in the next round's list
    // beside the new one.
    bases_.EjecutarMod(QStringLiteral("DELETE FROM tOperadores"));
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
  }
}

// The results panel opens with the keyboard on its first button, never on
// "Editar declarante" behind the hidden Resultados; Esc closes the panel.
TEST_F(PanelesDeclaracionTest, TheResultsPanelOpensWithTheKeyboardOnItsPrintButton) {
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  Registros(csci, "E", 3, 100);
  // 0 stands for a mouse click. The braces turn the Qt key into an int, since both list elements
  // must have the same type.
  for (const int tecla : {0, int{Qt::Key_Return}}) {
    SCOPED_TRACE(tecla);
    QPointer<frmDeclaraciones_718> v = Abrir();
    if (tecla == 0) {
      Pulsar(v, "cmdResultados");
    } else {
      // The button is hidden once the panel opens, so the focus has to move on; pressing it from
      // the keyboard is where a wrong next widget would show.
      auto* resultados = Hijo<QPushButton>(v, QStringLiteral("cmdResultados"));
      resultados->setFocus(Qt::TabFocusReason);
      Prueba::PulsarEnter(resultados);
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
    EXPECT_EQ(Prueba::Foco(), Hijo<QWidget>(v, QStringLiteral("cmdImpResultados")))
        << (Prueba::Foco() ? Prueba::Foco()->objectName().toStdString() : "nothing");
    // Sent to whichever widget has the focus, so closing with Esc is checked from where the user
    // would press it.
    Prueba::Pulsar(Prueba::Foco(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(v) << "the returns window went";
    EXPECT_FALSE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
    EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
    delete v;
  }
}

TEST_F(PanelesDeclaracionTest, ResultsShowTwoDecimalsAndBlankZeros) {
  // Fixes the separators: the expected texts use a point for thousands and a comma for decimals.
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  // The third amount, stored in IMPTF, shows in the box ending in BIC: 100 hundredths appear in
  // cnuFEBIC as 1,00. BASEIMPCOSTE goes to the boxes ending in ITF.
  Registro(csci, "E", 1234567, 0, 100);
  Registro(csci, "R", 0);
  // Enough records for the count to need a thousands separator, with no amounts at all.
  Registros(csci, "U", 1233, 0);
  QWidget* v = Abrir();
  Pulsar(v, "cmdResultados");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
  EXPECT_FALSE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
  EXPECT_EQ(Caja(v, "cnuFEND"), "1");
  EXPECT_EQ(Caja(v, "cnuFEBI"), "12.345,67");
  EXPECT_EQ(Caja(v, "cnuFECU"), "");
  EXPECT_EQ(Caja(v, "cnuFEBIC"), "1,00");
  // A group whose amounts are all zero shows its count only.
  EXPECT_EQ(Caja(v, "cnuFRND"), "1");
  for (const char* vacia : {"cnuFRBI", "cnuFRCU", "cnuFRBIC", "cnuFRITF", "cnuBIND", "cnuBIBI"})
    EXPECT_EQ(Caja(v, vacia), "") << vacia;
  EXPECT_EQ(Caja(v, "cnuOIND"), "1.233");
  // 1 issued, 1 received and 1233 of book U make 1235.
  EXPECT_EQ(Caja(v, "cnuTOTALND"), "1.235");
  EXPECT_TRUE(Prueba::SoloMuestra(Hijo<CajaNum>(v, QStringLiteral("cnuTOTALND"))));
  EXPECT_TRUE(Hijo<CajaNum>(v, QStringLiteral("cnuTOTALND"))->FontBold());
  EXPECT_EQ(Texto(v, "txtResEje"), "2014");
  Pulsar(v, "cmdCerrarRtados");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
}

TEST_F(PanelesDeclaracionTest, ResultsPrintedToPdfKeepTheirTextsWithTwoDecimalsAndBlankZeros) {
  // The page is read back as text through this external tool, so without it the test is skipped,
  // not failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Prueba::Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  Registro(csci, "E", 1234567, 0, 100);
  Registro(csci, "R", 0);
  QWidget* v = Abrir();
  Pulsar(v, "cmdResultados");
  const QString pdf = bases_.Ruta(QStringLiteral("resultados.pdf"));
  // Sends the next printing to this file without a dialog. It is cleared straight after the press,
  // so that no later printing follows it there.
  PonerSalidaPdf(pdf);
  Pulsar(v, "cmdImpResultados");
  PonerSalidaPdf({});
  EXPECT_TRUE(v->isVisible());
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
  // The buttons left off the page are back.
  for (const char* boton : {"cmdImpResultados", "cmdCerrarRtados", "cmdDeclarante"})
    EXPECT_TRUE(Hijo<QWidget>(v, QString::fromLatin1(boton))->isVisible()) << boton;

  const QStringList paginas = Prueba::PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  const QString& pagina = paginas[0];
  // Texts from the string table are trimmed, because padding around a caption need not survive the
  // extraction from the PDF.
  for (const QString& texto :
       {QStringLiteral("11111111H"), QStringLiteral("EMPRESA"), TablaCadenas::Texto(423).trimmed(),
        TablaCadenas::Texto(304).trimmed(), QStringLiteral("12.345,67"), QStringLiteral("1,00"),
        QStringLiteral("2014")})
    EXPECT_TRUE(pagina.contains(texto)) << texto.toStdString() << "\n" << pagina.toStdString();
  // Zero amounts are blank, and the hidden buttons are not printed.
  EXPECT_FALSE(pagina.contains(QStringLiteral("0,00"))) << pagina.toStdString();
  EXPECT_FALSE(pagina.contains(TablaCadenas::Texto(201))) << pagina.toStdString();
  // Nor does a count read 0: the counts row shows 1, 1 and the total 2, the
  // groups without records blank.
  const QRegularExpression ceroSuelto(QStringLiteral("(^|\\s)0(\\s|$)"));
  // Matches a 0 standing alone between spaces or at either end of the text; the zeros inside 2014
  // or 1,00 do not count.
  EXPECT_FALSE(pagina.contains(ceroSuelto)) << pagina.toStdString();
}

TEST_F(PanelesDeclaracionTest, GuardarWritesTheRangesShownToTheChosenFile) {
  // A global of the program, so its value is kept and put back right after the press, ahead of the
  // first ASSERT that could end the test early.
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  for (const char* nif : {"22222222J", "33333333P", "44444444A"}) Emitida(csci, nif);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  // Only "a" is typed, and the range then starts at the first record: invoices 1 and 2 are
  // written, the third is not.
  Rango(v, "cnuDetAExp", QStringLiteral("2"));
  QString ofrecida;
  QString indicacion;
  // Captures by reference, which holds because the dialog comes and goes within the press below,
  // while both strings are alive.
  Prueba::CuandoAparezca(QStringLiteral("frmSelFichero_718"), [&](QWidget* w) {
    ofrecida = Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
    indicacion = Hijo<QLabel>(w, QStringLiteral("labelDescripcionRuta"))->text();
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  // The write is told, naming the folder and the file.
  ResponderMensaje();
  Pulsar(v, "cmdGrabarDet");
  RutaTelematica = telematica;
  const QString ruta = bases_.Ruta(QStringLiteral("Detalles.txt"));
  // The message is the table's text, the folder on a line of its own in the platform's separators,
  // and the file name on an indented third line.
  EXPECT_EQ(mensaje_, TablaCadenas::Texto(830) + u'\n' +
                          QDir::toNativeSeparators(QFileInfo(ruta).absolutePath()) +
                          QStringLiteral("\n    Detalles.txt"));
  // Both sides are normalised, so a doubled or differing separator in the offered path is no
  // failure.
  EXPECT_EQ(QDir::cleanPath(ofrecida), QDir::cleanPath(ruta));
  EXPECT_EQ(indicacion, TablaCadenas::Texto(294));
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  QFile fichero(ruta);
  ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
  const QByteArray listado = fichero.readAll();
  EXPECT_TRUE(listado.contains("22222222J"));
  EXPECT_TRUE(listado.contains("33333333P"));
  EXPECT_FALSE(listado.contains("44444444A"));
}

TEST_F(PanelesDeclaracionTest, GuardarOverAnExistingFileAsksFirstAndCancelarKeepsIt) {
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  Emitida(Declaracion(csde_, 2014, 1, "1", 1), "22222222J");
  const QString ruta = bases_.Ruta(QStringLiteral("Detalles.txt"));
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    {
      // The inner block closes the file, which flushes it before the program touches it. It is
      // written again for each language, as the round before ended by replacing it.
      QFile anterior(ruta);
      ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
      anterior.write("ANTERIOR");
    }
    QWidget* v = Abrir();
    Pulsar(v, "cmdDetalles");
    Rango(v, "cnuDetAExp", QStringLiteral("1"));
    // Refusal comes first, while the earlier content is still there to be kept; the second pass
    // then replaces the same file.
    for (const bool reemplazar : {false, true}) {
      Prueba::CuandoAparezca(QStringLiteral("frmSelFichero_718"), [](QWidget* w) {
        Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
      });
      QString pregunta;
      QString titulo;
      // The question and the later notice are boxes of the same name. The answer to the notice is
      // therefore registered only once the question is already up, so that it cannot take the
      // question instead.
      Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&, reemplazar](QWidget* w) {
        pregunta = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
        titulo = Hijo<QLabel>(w, QStringLiteral("lblTitulo"))->text();
        // Replaced, the file is told as written; kept, nothing is said.
        if (reemplazar) ResponderMensaje();
        Hijo<QPushButton>(w,
                          reemplazar ? QStringLiteral("cmdAceptar") : QStringLiteral("cmdCancelar"))
            ->click();
      });
      Pulsar(v, "cmdGrabarDet");
      // The language constant is added to the text's number, so the same message 833 is looked up
      // for each language.
      EXPECT_EQ(pregunta, TablaCadenas::Texto(idioma + 833).arg(QDir::toNativeSeparators(ruta)));
      EXPECT_EQ(titulo, TablaCadenas::Texto(idioma + 836));
      QFile fichero(ruta);
      ASSERT_TRUE(fichero.open(QIODevice::ReadOnly));
      const QByteArray contenido = fichero.readAll();
      if (reemplazar) {
        EXPECT_TRUE(contenido.contains("22222222J"));
        EXPECT_TRUE(mensaje_.startsWith(TablaCadenas::Texto(idioma + 830)))
            << mensaje_.toStdString();
      } else
        EXPECT_EQ(contenido, QByteArray("ANTERIOR"));
    }
    delete v;
  }
  RutaTelematica = telematica;
}

TEST_F(PanelesDeclaracionTest, GuardarCancelledWritesNothing) {
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  Emitida(Declaracion(csde_, 2014, 1, "1", 1), "22222222J");
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  Rango(v, "cnuDetAExp", QStringLiteral("1"));
  // No answer to a message box is registered: after Cancelar neither a question nor a notice is
  // expected.
  Prueba::CuandoAparezca(QStringLiteral("frmSelFichero_718"), [](QWidget* w) {
    Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
  });
  Pulsar(v, "cmdGrabarDet");
  RutaTelematica = telematica;
  EXPECT_FALSE(QFile::exists(bases_.Ruta(QStringLiteral("Detalles.txt"))));
  // Cancelling the save leaves the window in details mode, with the panel still open for another
  // try.
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kDetalles);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
}

TEST_F(PanelesDeclaracionTest, ReturnWithoutRecordsHasEmptyCountsAndClosedRanges) {
  Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  EXPECT_EQ(Caja(v, "cnuDetTotal"), "");
  // Box names are made of a prefix and the section's suffix, so the loop takes in each section
  // that kSecciones lists.
  for (const auto& s : PeticionDetalles::kSecciones) {
    const QString sufijo = QString::fromLatin1(s.sufijo);
    EXPECT_EQ(Caja(v, QStringLiteral("cnuDetTotal") + sufijo), "");
    EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDe") + sufijo)->isEnabled());
    EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetA") + sufijo)->isEnabled());
  }
}

TEST_F(PanelesDeclaracionTest, RangesAreCorrectedAndRequestedInTheFixedOrder) {
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  // Books E and U have records and the others none: the grand total is 120 + 12 = 132, and only
  // those two sections open their ranges.
  Registros(csci, "E", 120, 100);
  Registros(csci, "U", 12, 100);
  QWidget* v = Abrir();
  Pulsar(v, "cmdDetalles");
  EXPECT_EQ(Caja(v, "cnuDetTotalExp"), "120");
  EXPECT_EQ(Caja(v, "cnuDetTotal"), "132");
  EXPECT_TRUE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDeExp"))->isEnabled());
  EXPECT_FALSE(Hijo<CajaNum>(v, QStringLiteral("cnuDetDeRec"))->isEnabled());
  // The book U section typed first still comes after book E.
  Rango(v, "cnuDetAIntra", QStringLiteral("10"));
  // Beyond the 120 records of the book, so 150 comes down to 120; leaving the box then copies the
  // corrected value into the empty "a".
  Rango(v, "cnuDetDeExp", QStringLiteral("150"));
  EXPECT_EQ(Caja(v, "cnuDetDeExp"), "120");
  EXPECT_EQ(Caja(v, "cnuDetAExp"), "120");
  // The listing asked for is caught instead of printed; the output folder's
  // hand-overs are back at the end.
  struct ListadoPedido final : SalidaDeclaracion {
    // Taken when `salida` is constructed, before it is registered in its turn; afterwards Actual()
    // would no longer give the real output. The destructor registers the real one again, also when
    // an ASSERT ends the test early.
    SalidaDeclaracion& real = Enganche<SalidaDeclaracion>::Actual();
    Kendrum::Valor pedida;
    ~ListadoPedido() override { Enganche<SalidaDeclaracion>::Registrar(real); }
    void PrepararImpresion(const DatosImpresion& d) override { real.PrepararImpresion(d); }
    void PrepararImportacion(const DatosImportacion& d) override { real.PrepararImportacion(d); }
    bool EnviarDeclaracionTelematica(QWidget* w) override {
      return real.EnviarDeclaracionTelematica(w);
    }
    // The one call that is held back; the rest pass through to the real output.
    void ImprimirListadoDetalles(const Kendrum::Valor& p) override { pedida = p; }
    void GrabarDetalles(const Kendrum::Valor& p) override { real.GrabarDetalles(p); }
  } salida;
  Enganche<SalidaDeclaracion>::Registrar(salida);
  const Kendrum::Valor& pedida = salida.pedida;
  Pulsar(v, "cmdImprimirDet");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kListado);
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
  ASSERT_TRUE(pedida.EsMatriz());
  const Kendrum::Matriz& p = pedida.matriz();
  // The second index is the requested section and the first its data. An upper bound of 1 means
  // two sections, numbered 0 and 1; those without a range are not sent.
  ASSERT_EQ(p.UBound(2), 1);
  EXPECT_EQ(p(0, 0).Texto(), "exp");
  // Positions are sent counted from zero: record 120 travels as 119.
  EXPECT_EQ(p(1, 0).Entero32(), 119);
  EXPECT_EQ(p(2, 0).Entero32(), 119);
  EXPECT_EQ(p(3, 0).Texto(), "120");
  EXPECT_EQ(p(0, 1).Texto(), "int");
  // Only "a" was typed for book U, as 10, so the range runs from record 1 to 10 and is sent as 0
  // to 9.
  EXPECT_EQ(p(1, 1).Entero32(), 0);
  EXPECT_EQ(p(2, 1).Entero32(), 9);
  // "de" 20 and then "a" 5: leaving "a" makes it 20.
  Rango(v, "cnuDetDeExp", QStringLiteral("20"));
  Rango(v, "cnuDetAExp", QStringLiteral("5"));
  EXPECT_EQ(Caja(v, "cnuDetAExp"), "20");
  Pulsar(v, "cmdCerrarDet");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
}

TEST_F(PanelesDeclaracionTest, ExtremeTotalsAndCountsShowWholeAndReadable) {
  // Each group's totals at the extremes the store holds: thirteen whole
  // digits below zero, the largest amount of a record, the least one.
  const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
  constexpr qint64 kMinimo = -999999999999999;  // -9.999.999.999.999,99
  constexpr qint64 kRegistro = 9999999999999;   // 99.999.999.999,99
  Registro(csci, "E", kMinimo, kRegistro, 1);
  Registro(csci, "R", 0, kMinimo, 0, 1);
  Registro(csci, "I", -1, 0, kMinimo);
  Registro(csci, "U", kRegistro, -1, 0, kMinimo);
  // Separators and captions change with language and region, so the widths are measured again in
  // every combination, each with a window of its own.
  for (const Prueba::Presentacion& p : Prueba::kPresentaciones) {
    SCOPED_TRACE(p.idioma + p.regional);
    IdiomaPrueba idioma(p.idioma);
    Prueba::Regional regional{QLocale(p.regional)};
    QWidget* v = Abrir();
    // The list's count column takes nine digits.
    QTreeWidget* lista = Lista(v);
    constexpr int kColumnaDeclarados = 6;
    // Measured against the cell's usable width, not the bare column width, since the cell keeps
    // part of it for itself.
    EXPECT_TRUE(Prueba::Cabe(QStringLiteral("999999999"), lista->font(),
                             Prueba::AnchoCelda(lista, lista->columnWidth(kColumnaDeclarados))));
    Pulsar(v, "cmdResultados");
    // Formatted under the region in force, so the expected text follows its separators instead of
    // assuming the Spanish ones.
    const QString minimo = FormatoNumero(-9999999999999.99, QStringLiteral("#,##0.00"));
    EXPECT_EQ(Caja(v, "cnuFEBI"), minimo);
    EXPECT_EQ(Caja(v, "cnuFRCU"), minimo);
    EXPECT_EQ(Caja(v, "cnuBIBIC"), minimo);
    EXPECT_EQ(Caja(v, "cnuOIITF"), minimo);
    EXPECT_EQ(Caja(v, "cnuTOTALBI"),
              FormatoNumero(-9999999999999.99 + 99999999999.99 - 0.01, QStringLiteral("#,##0.00")));
    for (CajaNum* caja :
         Hijo<QWidget>(v, QStringLiteral("fraResultados"))->findChildren<CajaNum*>()) {
      EXPECT_TRUE(Prueba::CabeEnCaja(caja));
      EXPECT_TRUE(Prueba::SoloMuestra(caja));
    }
    // Every value a box of either panel may be given, counts of nine digits
    // included.
    Prueba::ComprobarCajasNumericas(Hijo<QWidget>(v, QStringLiteral("fraResultados")));
    Pulsar(v, "cmdCerrarRtados");
    Pulsar(v, "cmdDetalles");
    QWidget* detalles = Hijo<QWidget>(v, QStringLiteral("fraDetalles"));
    Prueba::ComprobarCajasNumericas(detalles);
    // Only the totals are display boxes here; the range boxes in the same panel take input and are
    // left out of this check.
    for (CajaNum* caja : detalles->findChildren<CajaNum*>())
      if (caja->objectName().startsWith(u"cnuDetTotal")) {
        EXPECT_TRUE(Prueba::SoloMuestra(caja));
      }
    // The header copies and the declarant strip only show, readably.
    for (const char* caja : {"txtNIF", "txtNombre", "txtDetEje", "txtDetPeriodo", "txtDetTipo",
                             "txtDetDeclAnt", "txtDetSECDECI", "txtResEje", "txtResPeriodo",
                             "txtResTipo", "txtResDeclAnt", "txtResSECDECI"})
      EXPECT_TRUE(Prueba::SoloMuestra(Hijo<QWidget>(v, QString::fromLatin1(caja))));
    Pulsar(v, "cmdCerrarDet");
    delete v;
  }
}

TEST_F(PanelesDeclaracionTest, TheResultsWindowWidensForItsTotalsAndNarrowsBack) {
  Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  // Taken in browse mode before the panel opens: the width the window has to return to exactly.
  const int ancho = v->width();
  Pulsar(v, "cmdResultados");
  QWidget* panel = Hijo<QWidget>(v, QStringLiteral("fraResultados"));
  EXPECT_GT(v->width(), ancho);
  // Widening is not enough by itself: the panel must fit inside the window, and its buttons inside
  // the panel.
  EXPECT_LE(panel->geometry().right(), v->rect().right());
  for (const char* boton : {"cmdImpResultados", "cmdCerrarRtados"})
    EXPECT_LE(Hijo<QWidget>(v, QString::fromLatin1(boton))->geometry().right(), panel->width());
  Pulsar(v, "cmdCerrarRtados");
  EXPECT_EQ(v->width(), ancho);
}

// The Imprimir commands of both panels on a desktop without a default
// printer: the print dialog, in the interface language, offers a PDF file of
// the document's own name; the PDF holds what the panel shows.
class ImpresionSinImpresoraTest : public PanelesDeclaracionTest {
 protected:
  void TearDown() override {
    // Qt's own texts are installed for the whole process, so a test that stops in its Basque round
    // would otherwise pass them on to the tests that follow.
    InstalarTextosQt(kCastellano);
    PanelesDeclaracionTest::TearDown();
  }
  // A return with three issued invoices, of which the results show the sum.
  QWidget* AbrirConFacturas() {
    // Each call adds another return with the same three invoices of 100,00. Tests that call it
    // once per language have two in the second round, and the sum reads 300,00 for either.
    const int32_t csci = Declaracion(csde_, 2014, 1, "1", 1);
    for (const char* nif : {"22222222J", "33333333P", "44444444A"}) Emitida(csci, nif);
    return Abrir();
  }
  static QString OpcionPdf() {
    // Looked up through Qt's translation, so the caption matches whatever language is installed at
    // that moment.
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
  }

  // As members, the missing printer and the Spanish region are in force before SetUp runs and last
  // until after TearDown.
  Prueba::ImpresoraPredeterminada sinImpresora_;
  Prueba::Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
};

TEST_F(ImpresionSinImpresoraTest, ResultsPrintToThePdfChosenInTheDialogInBothLanguages) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // Qt's dialog takes its captions from these texts and not from the program's string table, so
    // they are installed apart from the interface language.
    ASSERT_TRUE(InstalarTextosQt(base));
    QWidget* v = AbrirConFacturas();
    Pulsar(v, "cmdResultados");
    // One file for each language, so the second round cannot pass by reading the first one's PDF.
    const QString pdf = bases_.Ruta(QStringLiteral("resultados-%1.pdf").arg(base));
    Prueba::OfertaImpresion oferta;
    Prueba::ResponderDialogoImpresion(&oferta, pdf);
    Pulsar(v, "cmdImpResultados");
    // Without this the comparisons below would read an offer that was never filled in.
    ASSERT_TRUE(oferta.vista);
    // The dialog speaks the interface language: Basque is ours, not Qt's
    // English.
    EXPECT_EQ(oferta.impresora, base == kCastellano
                                    ? QStringLiteral("Imprimir a archivo (PDF)")
                                    : QStringLiteral("Inprimatu fitxategira (PDF)"));
    // The ampersand only marks the shortcut letter in a Qt caption and is dropped before
    // comparing.
    EXPECT_EQ(QString(oferta.boton).remove(u'&'),
              base == kCastellano ? QStringLiteral("Imprimir") : QStringLiteral("Inprimatu"));
    // The file offered is named in the interface language too.
    EXPECT_EQ(QFileInfo(oferta.archivo).fileName(), base == kCastellano
                                                        ? QStringLiteral("Resultados.pdf")
                                                        : QStringLiteral("Emaitzak.pdf"));
    const QStringList paginas = Prueba::PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    for (const QString& texto : {QStringLiteral("11111111H"), QStringLiteral("EMPRESA"),
                                 QStringLiteral("300,00"), TablaCadenas::Texto(base + 304)})
      EXPECT_TRUE(paginas[0].contains(texto.trimmed())) << texto.toStdString();
    v->close();
    delete v;
  }
}

TEST_F(ImpresionSinImpresoraTest, ACancelledDialogPrintsNothingAndSaysNothing) {
  QWidget* v = AbrirConFacturas();
  Pulsar(v, "cmdResultados");
  Prueba::OfertaImpresion oferta;
  // An empty path makes the helper cancel the dialog instead of choosing a file.
  Prueba::ResponderDialogoImpresion(&oferta, {});
  Pulsar(v, "cmdImpResultados");
  EXPECT_TRUE(oferta.vista);
  // The path is the one the dialog offered, where a printing that ignored the cancel would have
  // ended up.
  EXPECT_FALSE(QFileInfo::exists(oferta.archivo));
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == u"frmMsgBox_718");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("cmdImpResultados"))->isVisible());
}

TEST_F(ImpresionSinImpresoraTest, AFullFolderIsToldAndKeepsTheEarlierPdfWhole) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    QWidget* v = AbrirConFacturas();
    Pulsar(v, "cmdResultados");
    // The folder already holds an earlier PDF under the very name about to be chosen, so a write
    // that fails halfway would show as damage to it.
    Prueba::CarpetaAveriada carpeta(bases_.Ruta(QStringLiteral("lleno-%1").arg(base)),
                                    Prueba::Averia::Llena,
                                    {{QStringLiteral("Resultados.pdf"), "%PDF-1.4 anterior"}},
                                    Prueba::CarpetaAveriada::kPagina);
    // Recorded before the attempt and compared afterwards, so a changed PDF or a leftover partial
    // file would both be noticed.
    const QStringList antes = carpeta.Estado();
    const QString pdf = carpeta.Ruta(QStringLiteral("Resultados.pdf"));
    // The offer is of no interest here, hence nullptr; only the choice of file matters.
    Prueba::ResponderDialogoImpresion(nullptr, pdf);
    ResponderMensaje();
    carpeta.Con([&] { Pulsar(v, "cmdImpResultados"); });
    EXPECT_EQ(mensaje_, Prueba::MensajeEscrituraEsperado(pdf, carpeta.Motivo(), base, true));
    // A failed write bears the warning sign, as the backup's failure does.
    EXPECT_EQ(signo_, Prueba::Signo::Advertencia);
    EXPECT_EQ(carpeta.Estado(), antes);
    v->close();
    delete v;
  }
}

TEST_F(ImpresionSinImpresoraTest, APrinterThatCannotPrintOffersTheDialogAndItsPdf) {
  // Replaces the fixture's missing default printer with a named one for this test only; being
  // local, it goes before the fixture's own.
  Prueba::ImpresoraPredeterminada averiada(QStringLiteral("ImpresoraApagada"));
  QWidget* v = AbrirConFacturas();
  Pulsar(v, "cmdResultados");
  const QString pdf = bases_.Ruta(QStringLiteral("resultados.pdf"));
  Prueba::OfertaImpresion oferta;
  // The print dialog follows once the message is accepted, so its answer is registered before the
  // click, and from within this handler.
  Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&](QWidget* w) {
    mensaje_ = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
    Prueba::ResponderDialogoImpresion(&oferta, pdf);
    Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
  });
  Pulsar(v, "cmdImpResultados");
  EXPECT_TRUE(mensaje_.endsWith(TablaCadenas::Texto(804))) << mensaje_.toStdString();
  // Two openings are accepted, one of which names the printer; the ending, text 804, must be there
  // in both cases.
  EXPECT_TRUE(mensaje_.startsWith(TablaCadenas::Texto(800)) ||
              mensaje_.startsWith(TablaCadenas::Texto(799).arg(QStringLiteral("ImpresoraApagada"))))
      << mensaje_.toStdString();
  EXPECT_EQ(oferta.impresora, OpcionPdf());
  ASSERT_EQ(Prueba::PaginasPdf(pdf).size(), 1);
  EXPECT_TRUE(Prueba::PaginasPdf(pdf)[0].contains(QStringLiteral("300,00")));
}

// The detail listing offers a PDF file named in the interface language.
TEST_F(ImpresionSinImpresoraTest, TheDetailListingsPdfIsNamedInTheInterfaceLanguage) {
  const struct {
    int32_t base;
    const char* nombre;
  } casos[] = {{kCastellano, "Detalles.pdf"}, {kEuskera, "Xehetasunak.pdf"}};
  for (const auto& c : casos) {
    IdiomaPrueba idioma(c.base);
    QWidget* v = AbrirConFacturas();
    Pulsar(v, "cmdDetalles");
    // A listing with no range typed is refused, so one is needed for the dialog to come up at all.
    Rango(v, "cnuDetAExp", QStringLiteral("1"));
    Prueba::OfertaImpresion oferta;
    // Cancelled straight away: only the file name offered is of interest, so nothing has to be
    // printed.
    Prueba::ResponderDialogoImpresion(&oferta, {});
    Pulsar(v, "cmdImprimirDet");
    EXPECT_TRUE(oferta.vista);
    EXPECT_EQ(QFileInfo(oferta.archivo).fileName(), QString::fromLatin1(c.nombre));
    v->close();
    delete v;
  }
}

TEST_F(ImpresionSinImpresoraTest, TheDetailListingPrintsTheRangesTypedToThePdfChosen) {
  QWidget* v = AbrirConFacturas();
  Pulsar(v, "cmdDetalles");
  // Records 1 to 2 of three, 100,00 each: the page must total 200,00 and leave out the third
  // invoice.
  Rango(v, "cnuDetAExp", QStringLiteral("2"));
  const QString pdf = bases_.Ruta(QStringLiteral("detalles.pdf"));
  Prueba::OfertaImpresion oferta;
  Prueba::ResponderDialogoImpresion(&oferta, pdf);
  Pulsar(v, "cmdImprimirDet");
  EXPECT_EQ(oferta.impresora, OpcionPdf());
  EXPECT_EQ(QFileInfo(oferta.archivo).fileName(), QStringLiteral("Detalles.pdf"));
  const QStringList paginas = Prueba::PaginasPdf(pdf);
  ASSERT_EQ(paginas.size(), 1);
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("22222222J")));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("33333333P")));
  EXPECT_FALSE(paginas[0].contains(QStringLiteral("44444444A")));
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("200,00"))) << paginas[0].toStdString();
}

TEST_F(ImpresionSinImpresoraTest, WithNoRangeTypedThereIsNothingToSaveOrPrint) {
  const QString telematica = RutaTelematica;
  RutaTelematica = bases_.carpeta();
  const QString detalles = bases_.Ruta(QStringLiteral("Detalles.txt"));
  // An earlier listing under the name that saving would use; the last check shows that the
  // refusals did not touch it.
  Prueba::EscribirArchivo(detalles, {QStringLiteral("el listado anterior")});
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    QWidget* v = AbrirConFacturas();
    Pulsar(v, "cmdDetalles");
    struct Caso {
      const char* boton;
      int texto;
    };
    // Each command has its own refusal text, and both take texts 442 and 443 as their arguments.
    for (const Caso c : {Caso{"cmdGrabarDet", 805}, Caso{"cmdImprimirDet", 806}}) {
      // Registered anew for each press, as each command brings up a box of its own.
      ResponderMensaje();
      Pulsar(v, c.boton);
      EXPECT_EQ(mensaje_,
                TablaCadenas::Texto(base + c.texto)
                    .arg(TablaCadenas::Texto(base + 442), TablaCadenas::Texto(base + 443)));
      // A refusal, under the warning sign.
      EXPECT_EQ(signo_, Prueba::Signo::Advertencia);
    }
    // A refused command must not leave the window in listing mode: the panel is still waiting for
    // a range.
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kDetalles);
    v->close();
    delete v;
  }
  RutaTelematica = telematica;
  // Compared byte by byte, line ending included, after both commands were refused in both
  // languages.
  EXPECT_EQ(Prueba::LeerBytes(detalles), "el listado anterior\r\n");
}

}  // namespace
