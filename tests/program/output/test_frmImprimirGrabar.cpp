/*
 * Drives the print and save dialog through its check boxes, date box and buttons, and judges it by
 * the PDF pages, the text file, the messages and the shared print state it leaves. A test first
 * fills that state, then builds the dialog, then queues the answers to the windows a click will
 * open, and clicks last, because the click returns only when the whole operation is over. Most
 * tests send the copies straight to a PDF; those about the system's print dialog or a broken
 * printer build the dialog themselves to keep that route out. Several repeat everything in Spanish
 * and Basque.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "library/data/cConexionDAO.h"
#include "program/output/frmImprimirGrabar_718.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Fechas.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/seleccion/RutasPorDefecto.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/CarpetaAveriada.h"
#include "tests/support/program/DanarBase.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/ImpresionPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// Stands in for the returns window, which Cancelar shows again.
class DeclaracionesPrueba : public QWidget {
 public:
  explicit DeclaracionesPrueba(QWidget* padre) : QWidget(padre) {}
};
// Runs while the program's globals are being initialised, before any test; the constant is there
// only to hold the result. If the name is already registered at that moment, the || stops there
// and that window is kept, so the name is not registered twice.
const bool kDeclaracionesRegistrada =
    RegistroVentanas::Existe(QStringLiteral("frmDeclaraciones_718")) ||
    RegistroVentanas::Registrar(
        QStringLiteral("frmDeclaraciones_718"),
        [](QWidget* padre) -> QWidget* { return new DeclaracionesPrueba(padre); });

// Owns the dialog under test in dialogo_ and gives access to its controls by object name. The
// return, the databases and the main window come from the base fixture. Opening a second dialog in
// the same test replaces the first one.
class ImprimirGrabar : public ImprGrabarPrueba {
 protected:
  // The dialog as the returns window opens it on a return of `registros`
  // records with the medium `cddvd`.
  // The copies go to the fixture's PDF without asking, as they go to a
  // default printer.
  void AbrirDialogo(int registros, int cddvd = 2) {
    // The state goes in first, since the dialog shows the declarant, the year, the period and the
    // number of records from it.
    Preparar(registros, cddvd);
    // The PDF route is set only while the dialog is being built. The dialog's printer keeps it
    // afterwards, and clearing it at once stops it from reaching a dialog built later in another
    // way.
    PonerSalidaPdf(Pdf());
    dialogo_ = std::make_unique<frmImprimirGrabar_718>();
    PonerSalidaPdf({});
    dialogo_->show();
    dialogo_->Impresora().setPageLayout(Prueba::PaginaImpresion());
  }
  // The print state as the returns window fills it.
  void Preparar(int registros, int cddvd) {
    Declaracion(registros, cddvd);
    // Periodo 1 with Periodicidad 1 is January, shown as ENERO. Impreso counts the copies printed,
    // so it starts at zero for the tests that read it after Aceptar.
    cImprGrabar& estado = objImprGrabar();
    estado.Ejercicio = 2015;
    estado.Periodo = 1;
    estado.Periodicidad = 1;
    estado.NoSeq = false;
    estado.ProcImprimir = 1;
    estado.Impreso = 0;
  }
  void TearDown() override {
    // The dialog goes before the base fixture takes down what it holds, so that it does not
    // outlive the return and the main window it works with.
    dialogo_.reset();
    ImprGrabarPrueba::TearDown();
  }

  QString Pdf() const { return bases_.Ruta(QStringLiteral("copias.pdf")); }
  QString Soporte() const { return bases_.Ruta(QStringLiteral("LR15.txt")); }

  QCheckBox* Casilla(const char* nombre) const {
    return Hijo<QCheckBox>(dialogo_.get(), QString::fromLatin1(nombre));
  }
  QPushButton* Boton(const char* nombre) const {
    return Hijo<QPushButton>(dialogo_.get(), QString::fromLatin1(nombre));
  }
  QLineEdit* Caja(const char* nombre) const {
    return Hijo<QLineEdit>(dialogo_.get(), QString::fromLatin1(nombre));
  }
  // The presentation date, as the box shows it: Text().
  CajaFecha* Fecha() const {
    return Hijo<CajaFecha>(dialogo_.get(), QStringLiteral("txtFechaPresentacion"));
  }

  // Ticks "Grabar declaración", answering the file choice with `boton`; the
  // path offered is the fixture's file.
  void Grabar(const char* boton = "cmdAceptar") {
    // Opening the dialog puts the program's own default path here, so this must come after
    // AbrirDialogo() and before the click; set earlier, it would be lost and the file would go to
    // the program's folder.
    objSelFichero().RutaPorDefecto = Soporte();
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [boton](QWidget* w) {
      Hijo<QPushButton>(w, QString::fromLatin1(boton))->click();
    });
    // The tick itself opens the file choice, which is why its answer is already queued. After
    // cmdCancelar the box ends up unticked again.
    Casilla("chkGrabar")->click();
  }

  // Answers each message of the program's message box, keeping its text.
  void ContestarMensaje() {
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this](QWidget* w) {
      // The texts pile up over the whole test, so their number also tells how many messages were
      // shown. A test that repeats its steps has to empty the list between rounds.
      mensajes_ << Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
  }

  std::unique_ptr<frmImprimirGrabar_718> dialogo_;
  QStringList mensajes_;
};

TEST_F(ImprimirGrabar, TheHeaderShowsTheReturnAndTheFileOfferedIsInTheProgramsFolder) {
  AbrirDialogo(4);
  EXPECT_EQ(Caja("txtNifDeclarante")->text(), QStringLiteral("12345678Z"));
  EXPECT_EQ(Caja("txtNombreDeclarante")->text(), QStringLiteral("EMPRESA DE PRUEBA SL"));
  EXPECT_EQ(Caja("txtEjercicio")->text(), QStringLiteral("2015"));
  EXPECT_EQ(Caja("txtPeriodo")->text(), QStringLiteral("ENERO"));
  EXPECT_EQ(Caja("txtDeclarados")->text(), QStringLiteral("4"));
  for (const char* caja : {"txtNifDeclarante", "txtNombreDeclarante", "txtEjercicio", "txtPeriodo",
                           "txtNoSeq", "txtDeclarados"})
    EXPECT_TRUE(Prueba::SoloMuestra(Caja(caja)));
  // A count of nine digits shows whole.
  Caja("txtDeclarados")->setText(QStringLiteral("999999999"));
  EXPECT_TRUE(Prueba::CabeEnCaja(Caja("txtDeclarados")));
  EXPECT_EQ(Caja("txtEjercicio")->palette().color(QPalette::Base), QColor(224, 224, 224));
  // Opening the dialog is enough to set the path to be offered, before Grabar is ticked.
  EXPECT_EQ(objSelFichero().RutaPorDefecto, RutaPorDefectoSoporte(2015));
  EXPECT_EQ(QFileInfo(objSelFichero().RutaPorDefecto).fileName(), QStringLiteral("LR15.txt"));
  // The title is compared exactly, including the space at its end.
  EXPECT_EQ(dialogo_->windowTitle(), QStringLiteral("Grabar e Imprimir declaraciones "));
}

// Aceptar needs something to do: printing with at least one copy ticked, or writing the file. The
// test walks through the ticks one at a time to show that printing alone is not enough and that
// writing alone is.
TEST_F(ImprimirGrabar, AceptarFollowsTheTicks) {
  AbrirDialogo(2);
  EXPECT_FALSE(Boton("cmdAceptar")->isEnabled());
  EXPECT_FALSE(Casilla("chkBorrador")->isEnabled());
  Casilla("chkImprimir")->click();
  EXPECT_FALSE(Boton("cmdAceptar")->isEnabled()) << "printing without a copy";
  EXPECT_TRUE(Casilla("chkBorrador")->isEnabled());
  Casilla("chkAdministracion")->click();
  EXPECT_TRUE(Boton("cmdAceptar")->isEnabled());
  EXPECT_TRUE(Boton("cmdOpcImp")->isEnabled());
  Casilla("chkImprimir")->click();
  // Unticking Imprimir also clears the copies. A copy left ticked but disabled would otherwise
  // come back unnoticed when printing is ticked again.
  EXPECT_FALSE(Casilla("chkAdministracion")->isChecked());
  EXPECT_FALSE(Casilla("chkAdministracion")->isEnabled());
  EXPECT_FALSE(Boton("cmdAceptar")->isEnabled());
  Grabar();
  EXPECT_TRUE(Casilla("chkGrabar")->isChecked());
  EXPECT_TRUE(Boton("cmdAceptar")->isEnabled()) << "writing alone";
  EXPECT_FALSE(Caja("txtFechaPresentacion")->isEnabled());
  // Writing alone prints no copy, so there is no presentation date to ask for: the box is disabled
  // and shows just its mask, with an underscore for each missing digit.
  EXPECT_EQ(Fecha()->Text(), QStringLiteral("__/__/____"));
}

TEST_F(ImprimirGrabar, ACopyPutsTodaysDateInTheLanguagesOrderOverWhatWasTyped) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    // The language is changed before the dialog is built, since its texts and the order of its
    // date are those of the language in force, and it lasts for this round of the loop.
    IdiomaPrueba enIdioma(idioma);
    AbrirDialogo(1);
    const QDate hoy = QDate::currentDate();
    const QString esperada = idioma == kCastellano ? hoy.toString(QStringLiteral("dd/MM/yyyy"))
                                                   : hoy.toString(QStringLiteral("yyyy/MM/dd"));
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    EXPECT_EQ(Fecha()->Text(), esperada);
    EXPECT_TRUE(Caja("txtFechaPresentacion")->isEnabled());
    // A date other than today's, so that the next tick can be seen to write over it. Each newly
    // ticked copy puts today's date back, whatever the user had typed.
    Caja("txtFechaPresentacion")->setText(QStringLiteral("01/02/2014"));
    Casilla("chkInteresado")->click();
    EXPECT_EQ(Fecha()->Text(), esperada);
    Casilla("chkBorrador")->click();
    Casilla("chkInteresado")->click();
    // With no copy left ticked the date is emptied and the box is disabled again.
    EXPECT_EQ(Fecha()->Text(), FechaVacia());
    EXPECT_FALSE(Caja("txtFechaPresentacion")->isEnabled());
  }
}

// Today's date comes written in: a click into it, anywhere, and typing
// replace it, in either language.
TEST_F(ImprimirGrabar, AClickAndTypingReplaceTodaysPresentationDate) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    SCOPED_TRACE(idioma);
    IdiomaPrueba enIdioma(idioma);
    AbrirDialogo(1);
    // The window has to be active for the click to give the box the keyboard focus, as it would
    // for a user.
    Prueba::Activar(dialogo_.get());
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    QLineEdit* fecha = Caja("txtFechaPresentacion");
    const QString escrita =
        idioma == kCastellano ? QStringLiteral("01/02/2015") : QStringLiteral("2015/02/01");
    // The middle of the box lies within the written date. If the click merely placed the cursor
    // there, the typed characters would mix with today's date instead of replacing it.
    QTest::mouseClick(fecha, Qt::LeftButton, Qt::NoModifier,
                      QPoint(fecha->width() / 2, fecha->height() / 2));
    QTest::keyClicks(fecha, escrita);
    EXPECT_EQ(fecha->text(), escrita);
  }
}

// The date is typed as its digits: the box puts the slashes of the
// language's order, and Aceptar reads and stores the date as it shows; a
// date typed in part is refused.
TEST_F(ImprimirGrabar, ThePresentationDateTypedAsDigitsGetsItsSlashes) {
  struct Caso {
    int32_t idioma;
    const char* tecleado;
    const char* muestra;
    bool aceptada;
  };
  // The digits fill the mask from the left: 16122026 becomes 16/12/2026 in Spanish, while 202612
  // in Basque fills the year and the month and leaves 2026/12/__, which Aceptar refuses.
  const Caso casos[] = {
      {kCastellano, "16122026", "16/12/2026", true},
      {kEuskera, "20261216", "2026/12/16", true},
      {kCastellano, "1612", "16/12/____", false},
      {kEuskera, "202612", "2026/12/__", false},
  };
  // A date refused unexpectedly is told in a message box, closed with a
  // failure.
  Prueba::VigilarModales();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    IdiomaPrueba enIdioma(c.idioma);
    // The PDF's existence is the proof that a date was accepted, and the stored date must be empty
    // after a refusal, so both are cleared of what the previous case left.
    QFile::remove(Pdf());
    objImprGrabar().FechaPresentacion.clear();
    AbrirDialogo(1);
    Prueba::Activar(dialogo_.get());
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    QLineEdit* fecha = Caja("txtFechaPresentacion");
    QTest::mouseClick(fecha, Qt::LeftButton, Qt::NoModifier,
                      QPoint(fecha->width() / 2, fecha->height() / 2));
    // Lets whatever the click has queued run before the first key arrives.
    QCoreApplication::processEvents();
    QTest::keyClicks(fecha, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(Fecha()->Text().toStdString(), c.muestra);
    bool avisado = false;
    // An answer is queued only where a refusal is expected. Queued for an accepted date, it would
    // wait for a window that does not come.
    if (!c.aceptada)
      CuandoAparezca(QStringLiteral("msgFechaPresentacion"), [&avisado](QWidget* w) {
        avisado = static_cast<QMessageBox*>(w)->text() == Texto(630);
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
      });
    Boton("cmdAceptar")->click();
    EXPECT_EQ(QFileInfo::exists(Pdf()), c.aceptada);
    EXPECT_EQ(avisado, !c.aceptada);
    // The date is stored as the box shows it, slashes included and in the language's order; a
    // refused one is not stored.
    EXPECT_EQ(objImprGrabar().FechaPresentacion.toStdString(), c.aceptada ? c.muestra : "");
    dialogo_.reset();
  }
}

// The print dialog offers the form's PDF file named in the interface
// language.
TEST_F(ImprimirGrabar, TheFormsPdfIsNamedInTheInterfaceLanguage) {
  // Leaves the system without a default printer while the test lasts, so that Aceptar has to ask
  // where to print.
  Prueba::ImpresoraPredeterminada ninguna;
  const struct {
    int32_t base;
    const char* nombre;
  } casos[] = {{kCastellano, "Modelo718.pdf"}, {kEuskera, "718eredua.pdf"}};
  for (const auto& c : casos) {
    IdiomaPrueba idioma(c.base);
    Preparar(2, 2);
    // Built here and not through AbrirDialogo(), which would give the printer a PDF of its own and
    // so skip the print dialog under test.
    dialogo_ = std::make_unique<frmImprimirGrabar_718>();
    dialogo_->show();
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    Prueba::OfertaImpresion oferta;
    // An empty path cancels the print dialog once its offer has been noted, so nothing is printed.
    Prueba::ResponderDialogoImpresion(&oferta, {});
    Boton("cmdAceptar")->click();
    EXPECT_TRUE(oferta.vista);
    EXPECT_EQ(QFileInfo(oferta.archivo).fileName(), QString::fromLatin1(c.nombre));
    dialogo_.reset();
  }
}

TEST_F(ImprimirGrabar, ThePresentationDateIsRefusedBeforeTheFirstOfJanuary2003) {
  struct Caso {
    int32_t idioma;
    const char* fecha;
    const char* mensaje;  // none when the date is accepted
  };
  // The cases stand on both sides of the limit: 31/12/2002 is refused and the next day,
  // 01/01/2003, is accepted. 30 February is refused with a different message, as a day that does
  // not exist.
  const Caso casos[] = {
      {kCastellano, "31/12/2002", "La Fecha de presentación no puede ser anterior al 01/01/2003"},
      {kCastellano, "01/01/2003", nullptr},
      {kCastellano, "30/02/2013", "La Fecha de presentación introducida no es correcta"},
      {kEuskera, "2002/12/31", "Aurkezpen data ezin da 01/01/2003\r\n baino lehenagokoa izan"},
      {kEuskera, "2003/01/01", nullptr},
      {kEuskera, "2013/02/30", "La Fecha de presentación introducida no es correcta"},
  };
  for (const Caso& c : casos) {
    IdiomaPrueba enIdioma(c.idioma);
    QFile::remove(Pdf());
    AbrirDialogo(1);
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    // Written after the copy is ticked, because the tick puts today's date in the box and would
    // replace this one.
    Caja("txtFechaPresentacion")->setText(QString::fromUtf8(c.fecha));
    QString visto;
    QString titulo;
    if (c.mensaje)
      CuandoAparezca(QStringLiteral("msgFechaPresentacion"), [&visto, &titulo](QWidget* w) {
        visto = static_cast<QMessageBox*>(w)->text();
        titulo = w->windowTitle();
        static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
      });
    Boton("cmdAceptar")->click();
    if (c.mensaje) {
      EXPECT_EQ(visto, QString::fromUtf8(c.mensaje)) << c.fecha;
      EXPECT_EQ(titulo, QStringLiteral("Error en la Introducción de Datos")) << c.fecha;
      EXPECT_FALSE(QFileInfo::exists(Pdf())) << c.fecha;
      // After the refusal the focus is on the date, ready to be corrected. The dialog's own
      // focusWidget() is asked, which answers even when the window is not the active one.
      EXPECT_EQ(dialogo_->focusWidget(), Caja("txtFechaPresentacion")) << c.fecha;
    } else {
      EXPECT_TRUE(QFileInfo::exists(Pdf())) << c.fecha;
      EXPECT_EQ(objImprGrabar().FechaPresentacion, QString::fromUtf8(c.fecha));
    }
  }
}

TEST_F(ImprimirGrabar, TheCopiesPrintInOrderAPageEachThenTheFileIsWrittenWithItsMedium) {
  struct Caso {
    int cddvd;
    char letra;
  };
  for (const Caso c : {Caso{2, 'C'}, Caso{1, 'D'}}) {
    // A file left by the first medium would make the program ask before replacing it, and no
    // answer to that question is queued here.
    QFile::remove(Soporte());
    AbrirDialogo(6, c.cddvd);
    Casilla("chkImprimir")->click();
    // Ticked in an order other than the printing one. The pages must still come out as draft,
    // declarant's copy and administration's copy, so the order does not depend on the clicks.
    for (const char* copia : {"chkAdministracion", "chkBorrador", "chkInteresado"})
      Casilla(copia)->click();
    Grabar();
    Boton("cmdAceptar")->click();
    // Three copies, six records and one line for the declarant make ten steps.
    EXPECT_EQ(ProgresoMaximo, 3 + 6 + 1);
    EXPECT_EQ(objImprGrabar().Impreso, 3);
    const QStringList paginas = Prueba::PaginasPdf(Pdf());
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("BORRADOR")));
    EXPECT_TRUE(paginas[1].contains(QStringLiteral("EJEMPLAR PARA EL INTERESADO")));
    EXPECT_TRUE(paginas[2].contains(QStringLiteral("EJEMPLAR PARA LA ADMINISTRACION")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("EMPRESA DE PRUEBA SL")));
    const auto lineas = Lineas(Soporte());
    ASSERT_EQ(lineas.size(), 7u);
    // Counted from 0 here, so 57 is the place that Campo calls 58: C for the medium 2 and D for
    // the medium 1.
    EXPECT_EQ(lineas[0].at(57), c.letra);
    EXPECT_EQ(Campo(lineas[0], 117, 4), QByteArray("0001"));
    EXPECT_TRUE(ventana_->isEnabled());
    EXPECT_TRUE(dialogo_->isVisible()) << "the dialog stays open";
  }
}

TEST_F(ImprimirGrabar, CancellingTheFileChoiceAfterTickingGrabarWritesNothing) {
  AbrirDialogo(3);
  Grabar("cmdCancelar");
  EXPECT_FALSE(Casilla("chkGrabar")->isChecked());
  EXPECT_FALSE(Boton("cmdAceptar")->isEnabled());
  // Printing still works after the cancelled choice. Neither the path that was offered nor the
  // program's default one may receive a file.
  Casilla("chkImprimir")->click();
  Casilla("chkBorrador")->click();
  Boton("cmdAceptar")->click();
  EXPECT_TRUE(QFileInfo::exists(Pdf()));
  EXPECT_FALSE(QFileInfo::exists(Soporte()));
  EXPECT_FALSE(QFileInfo::exists(RutaPorDefectoSoporte(2015)));
}

TEST_F(ImprimirGrabar, AFileAlreadyThereIsReplacedOnlyWhenTheUserSaysSo) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    {
      // The inner block closes the file, so its contents are on disk before the program looks at
      // it.
      QFile anterior(Soporte());
      ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
      anterior.write("ANTERIOR");
    }
    AbrirDialogo(3);
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    Grabar();
    // Cancelar: nothing is done, neither the file nor the copies.
    QString pregunta;
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [&pregunta](QWidget* w) {
      pregunta = Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
    });
    Boton("cmdAceptar")->click();
    // The language constant is the base added to a text's number in the table, and the path goes
    // in with the platform's own separators.
    EXPECT_EQ(pregunta, TablaCadenas::Texto(idioma + 833).arg(QDir::toNativeSeparators(Soporte())));
    EXPECT_EQ(Prueba::LeerBytes(Soporte()), QByteArray("ANTERIOR"));
    // The question comes before any work: had the copies been printed first, Cancelar could not
    // have undone them.
    EXPECT_FALSE(QFileInfo::exists(Pdf()));
    EXPECT_TRUE(dialogo_->isVisible());
    EXPECT_TRUE(ventana_->isEnabled());
    // Aceptar: the file is written over.
    ContestarMensaje();
    Boton("cmdAceptar")->click();
    // The old contents are gone: the four lines are the declarant's and the three records.
    EXPECT_EQ(Lineas(Soporte()).size(), 4u);
    EXPECT_TRUE(QFileInfo::exists(Pdf()));
    // The next language starts by checking that Cancelar printed nothing, which a PDF left from
    // this round would spoil.
    QFile::remove(Pdf());
    dialogo_.reset();
  }
}

TEST_F(ImprimirGrabar, AFaultWhilePrintingIsToldOnceAndTheFileIsStillWritten) {
  AbrirDialogo(2);
  // Set after the dialog is open, over the PDF that AbrirDialogo() gave the printer. The folder
  // does not exist, so the printer cannot start its document.
  dialogo_->Impresora().setOutputFileName(bases_.Ruta(QStringLiteral("no/existe/copias.pdf")));
  Casilla("chkImprimir")->click();
  for (const char* copia : {"chkBorrador", "chkInteresado", "chkAdministracion"})
    Casilla(copia)->click();
  Grabar();
  ContestarMensaje();
  Boton("cmdAceptar")->click();
  // Three copies were ticked but one message is shown: the fault ends the printing as a whole and
  // is not told again for each copy.
  ASSERT_EQ(mensajes_.size(), 1);
  const QString pdf = bases_.Ruta(QStringLiteral("no/existe/copias.pdf"));
  EXPECT_EQ(mensajes_[0], Prueba::MensajeEscrituraEsperado(pdf, MotivoEscritura::CarpetaInexistente,
                                                           kCastellano, false));
  EXPECT_EQ(objImprGrabar().Impreso, 0) << "no copy was begun";
  // Printing and writing are separate halves of Aceptar, so the file still gets its three lines,
  // the declarant's and two records.
  EXPECT_EQ(Lineas(Soporte()).size(), 3u);
  EXPECT_TRUE(ventana_->isEnabled());
}

// Any other fault of the operation, a damaged database here, is told as the
// operation that could not be completed, under the warning sign.
TEST_F(ImprimirGrabar, AnyOtherFaultIsToldUnderTheWarningSign) {
  AbrirDialogo(2);
  Grabar();
  // The records are read from the file itself, not from a page held open.
  Kendrum::cConexionDAO::CerrarTodas();
  // Damaged once the dialog is open and the file chosen, so that the fault arises within Aceptar
  // and not while the return is being loaded.
  Prueba::DanarBase(bases_.mod());
  const Prueba::Preguntas mensajes(true);
  Boton("cmdAceptar")->click();
  ASSERT_EQ(mensajes.Signos().size(), 1u);
  // The general sentence comes first, on a line of its own, and the detail of the fault follows
  // it.
  EXPECT_TRUE(mensajes.Textos()[0].startsWith(TablaCadenas::Texto(633) + u'\n'))
      << mensajes.Textos()[0].toStdString();
  EXPECT_EQ(mensajes.Titulos()[0], TablaCadenas::Texto(277));
  EXPECT_EQ(mensajes.Signos()[0], Prueba::Signo::Advertencia);
}

TEST_F(ImprimirGrabar, CancelarShowsTheReturnsWindowAgainAndClearsTheYear) {
  Preparar(1, 2);
  // Opened through the registry, inside the main window, because Cancelar has to find that window
  // in order to show the returns window in it.
  QWidget* ventana = MostrarVentana(QStringLiteral("frmImprimirGrabar_718"));
  Hijo<QPushButton>(ventana, QStringLiteral("cmdCancelar"))->click();
  QApplication::processEvents();
  // Windows closed with deleteLater() are still waiting after processEvents() at this level; this
  // deletes them now, so the search below sees only what remains.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(objImprGrabar().Ejercicio, 0);
  bool declaraciones = false;
  for (QWidget* w : ventana_->findChildren<QWidget*>())
    declaraciones |= w->objectName() == QStringLiteral("frmDeclaraciones_718");
  EXPECT_TRUE(declaraciones);
}

TEST_F(ImprimirGrabar, ScreenshotsInBothLanguages) {
  const QString carpeta = Prueba::CarpetaCapturas();
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    AbrirDialogo(12);
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    EXPECT_EQ(Boton("cmdAceptar")->text(),
              idioma == kCastellano ? QStringLiteral("Aceptar") : QStringLiteral("Ados"));
    EXPECT_EQ(Casilla("chkGrabar")->text(), idioma == kCastellano
                                                ? QStringLiteral("Grabar declaración")
                                                : QStringLiteral("Grabatu aitorpena"));
    // Without a folder for the captures the pictures are skipped, but the button and check box
    // texts have been compared already.
    if (carpeta.isEmpty()) continue;
    dialogo_->grab().save(carpeta + (idioma == kCastellano
                                         ? QStringLiteral("/frmImprimirGrabar_es.png")
                                         : QStringLiteral("/frmImprimirGrabar_eu.png")));
  }
}

// A desktop without a default printer: Aceptar opens the print dialog with a
// PDF file of the form's name offered, and the copies go there.
TEST_F(ImprimirGrabar, WithoutADefaultPrinterTheCopiesGoToThePdfChosenInTheDialog) {
  Prueba::ImpresoraPredeterminada ninguna;
  Preparar(4, 2);
  dialogo_ = std::make_unique<frmImprimirGrabar_718>();
  dialogo_->show();
  Casilla("chkImprimir")->click();
  for (const char* copia : {"chkBorrador", "chkInteresado"}) Casilla(copia)->click();
  Prueba::OfertaImpresion oferta;
  Prueba::ResponderDialogoImpresion(&oferta, Pdf());
  Boton("cmdAceptar")->click();
  ASSERT_TRUE(oferta.vista);
  // The expected name goes through Qt's own translation context, so it matches whatever language
  // Qt's texts are in.
  EXPECT_EQ(oferta.impresora, QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"));
  EXPECT_EQ(QFileInfo(oferta.archivo).fileName(), QStringLiteral("Modelo718.pdf"));
  // The pages are read from the path given in the answer, not from the one offered: two copies
  // ticked, two pages.
  const QStringList paginas = Prueba::PaginasPdf(Pdf());
  ASSERT_EQ(paginas.size(), 2);
  EXPECT_TRUE(paginas[0].contains(QStringLiteral("BORRADOR")));
  EXPECT_TRUE(paginas[1].contains(QStringLiteral("EJEMPLAR PARA EL INTERESADO")));
  for (const QString& pagina : paginas) {
    EXPECT_TRUE(pagina.contains(QStringLiteral("EMPRESA DE PRUEBA SL")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("12345678Z")));
  }
  EXPECT_TRUE(ventana_->isEnabled());
}

TEST_F(ImprimirGrabar, ACancelledPrintDialogPrintsNothingSaysNothingAndStillWritesTheFile) {
  Prueba::ImpresoraPredeterminada ninguna;
  Preparar(2, 2);
  dialogo_ = std::make_unique<frmImprimirGrabar_718>();
  dialogo_->show();
  Casilla("chkImprimir")->click();
  Casilla("chkBorrador")->click();
  Grabar();
  Prueba::OfertaImpresion oferta;
  Prueba::ResponderDialogoImpresion(&oferta, {});
  Boton("cmdAceptar")->click();
  EXPECT_TRUE(oferta.vista);
  // The path that was merely offered must not be created when the user cancels.
  EXPECT_FALSE(QFileInfo::exists(oferta.archivo));
  EXPECT_EQ(objImprGrabar().Impreso, 0) << "no copy was begun";
  // Cancelling the print dialog gives up the copies alone; the file is written with the
  // declarant's line and two records.
  EXPECT_EQ(Lineas(Soporte()).size(), 3u);
  EXPECT_TRUE(mensajes_.isEmpty());
  EXPECT_TRUE(ventana_->isEnabled());
}

// A default printer that cannot print: the message says so and points to
// the printer options, which then offer a PDF file.
TEST_F(ImprimirGrabar, APrinterThatCannotPrintPointsToThePrinterOptionsAndTheirPdf) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // Makes a printer of this name the default one. It cannot print, so Aceptar goes to it without
    // asking and fails there.
    Prueba::ImpresoraPredeterminada averiada(QStringLiteral("ImpresoraApagada"));
    Preparar(2, 2);
    // Each language has to show exactly one message, so the first round's is removed.
    mensajes_.clear();
    dialogo_ = std::make_unique<frmImprimirGrabar_718>();
    dialogo_->show();
    Casilla("chkImprimir")->click();
    Casilla("chkBorrador")->click();
    ContestarMensaje();
    Boton("cmdAceptar")->click();
    ASSERT_EQ(mensajes_.size(), 1);
    EXPECT_TRUE(mensajes_[0].contains(TablaCadenas::Texto(base + 283)))
        << mensajes_[0].toStdString();
    EXPECT_TRUE(
        mensajes_[0].contains(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)")));
    EXPECT_FALSE(mensajes_[0].contains(QStringLiteral("Error")));
    // The printer options, as the message says.
    Prueba::ResponderDialogoImpresion(nullptr, Pdf());
    Boton("cmdOpcImp")->click();
    // The options button prints by itself once a destination is chosen: one copy is ticked and one
    // page is in the PDF, with no second click on Aceptar.
    EXPECT_EQ(Prueba::PaginasPdf(Pdf()).size(), 1);
    QFile::remove(Pdf());
    dialogo_.reset();
  }
}

}  // namespace
