// The returns window driven as a user drives it: clicks, keys and the modal
// windows it opens answered on screen.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

// With no return for this declarant, the list is empty and disabled, and the commands that work on
// a chosen return are off. The three that need none, new, details and declarant, stay on.
TEST_F(VentanaDeclaracionesTest, DeclarantWithoutReturnsHasOnlyNewDetailsAndDeclarantEnabled) {
  QWidget* v = Abrir();
  EXPECT_EQ(Lista(v)->topLevelItemCount(), 0);
  for (const char* boton :
       {"cmdAbrirD", "cmdBorrarD", "cmdCopiar", "cmdCD", "cmdDVD", "cmdResultados",
        "cmdEditarDeclarados", "cmdEnvTel", "cmdImpdeclarados"})
    EXPECT_FALSE(Hijo<QPushButton>(v, QString::fromLatin1(boton))->isEnabled()) << boton;
  for (const char* boton : {"cmdCrear", "cmdDetalles", "cmdDeclarante"})
    EXPECT_TRUE(Hijo<QPushButton>(v, QString::fromLatin1(boton))->isEnabled()) << boton;
  EXPECT_FALSE(Lista(v)->isEnabled());
  // The list model is a shared object, not part of the window. With no line to select, its key and
  // year must stay at zero, while the declarant's own data still fill the NIF and name boxes.
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  EXPECT_EQ(decl.CodDecla, 0);
  EXPECT_EQ(decl.Ejercicio, 0);
  EXPECT_EQ(Texto(v, "txtNIF"), "11111111H");
  EXPECT_EQ(Texto(v, "txtNombre"), "EMPRESA");
}

// Follows one return from the button to the table: the header boxes feed the shared model, Aceptar
// stores a row, and the window goes back to browse mode with the new return current.
TEST_F(VentanaDeclaracionesTest, QuarterlyReturnCreatedFromEmptyDatabaseThroughPeriodPicker) {
  QWidget* v = Abrir();
  Pulsar(v, "cmdCrear");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("frmNue"))->isVisible());
  // With no earlier return to count from, the proposed sequence is 1. It is left as it is, and the
  // model is checked for the same value after saving.
  EXPECT_EQ(Texto(v, "txtSECDECI"), "1");
  Escribir(v, "txtNueEje", QStringLiteral("2015"));
  // The answer is arranged before the click, because the click opens a modal list and does not
  // come back until that list is closed.
  Prueba::ElegirEnLista(NombrePeriodo(3, 2).Texto());
  QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
  EXPECT_EQ(Texto(v, "txtPeriodo"), NombrePeriodo(3, 2).Texto());
  Pulsar(v, "cmdAceptar");
  ASSERT_EQ(Lista(v)->topLevelItemCount(), 1);
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  EXPECT_EQ(decl.Modo, cListaDeclaraciones::kConsulta);
  EXPECT_EQ(decl.Ejercicio, 2015);
  // A quarter is kept as its closing month together with periodicity "2". The first quarter is
  // therefore period 3, and March as a single month would be period 3 with periodicity "1".
  EXPECT_EQ(decl.Periodo, 3);
  EXPECT_EQ(decl.Periodicidad, "2");
  EXPECT_EQ(decl.SECDECI, 1);
  // The key is given on saving. The test asks for a positive one and does not rely on a particular
  // number.
  EXPECT_GT(decl.CodDecla, 0);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE PERDAD = '2' AND "
                                  "PERNUM = 3 AND EJERCICIO = 2015")),
            1);
  // Browse mode now offers the return and record commands without reopening.
  for (const char* boton : {"cmdAbrirD", "cmdBorrarD", "cmdCopiar", "cmdEnvTel",
                            "cmdEditarDeclarados", "cmdImpdeclarados", "cmdResultados"})
    EXPECT_TRUE(Hijo<QPushButton>(v, QString::fromLatin1(boton))->isEnabled()) << boton;
}

TEST_F(VentanaDeclaracionesTest, Year2018IsRefusedWithCode10AndTheWindowStaysInNewMode) {
  // This return gives the table a known count of one, so the check at the end can tell that the
  // refused header was not stored.
  Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdCrear");
  Escribir(v, "txtNueEje", QStringLiteral("2018"));
  // The flag shows that the error window really opened. Without it, a refusal that never reached
  // the screen could go unnoticed, since the handler would just not run.
  bool listaVista = false;
  CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&listaVista](QWidget* w) {
    listaVista = true;
    w->close();
  });
  Pulsar(v, "cmdAceptar");
  EXPECT_TRUE(listaVista);
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  EXPECT_EQ(decl.Modo, cListaDeclaraciones::kNueva);
  EXPECT_EQ(Texto(v, "txtNueEje"), "2018");
  EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("frmNue"))->isVisible());
  // The errors are also kept in the shared model after their window is closed, so they can be read
  // here.
  const Kendrum::Matriz errores = objListaDeclaraciones().ErroresCabecera().matriz();
  // The second dimension counts the errors from zero, so an upper bound of 0 means exactly one.
  // Row 1 of that column holds its code, 10.
  ASSERT_EQ(errores.UBound(2), 0);
  EXPECT_EQ(errores(1, 0).Entero32(), 10);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 1);
}

// The year and the sequence of a new return come proposed: a click into
// them, anywhere, and typing replace them, in either language; a key the
// full year box refuses beeps.
TEST_F(VentanaDeclaracionesTest, AClickAndTypingReplaceTheProposedYearAndSequence) {
  // January 2014 with sequence 1 fixes what is proposed: year 2014 and sequence 1. The period is
  // not touched in this test, and the stored row is looked for with PERNUM = 2, the month after
  // January.
  Declaracion(csde_, 2014, 1, "1", 1);
  for (const int32_t base : {kCastellano, kEuskera}) {
    SCOPED_TRACE(base);
    // The language is set before the window is opened, so that the window is built in it.
    IdiomaPrueba idioma(base);
    QWidget* v = Abrir();
    Pulsar(v, "cmdCrear");
    auto* anio = Hijo<QLineEdit>(v, QStringLiteral("txtNueEje"));
    auto* secuencia = Hijo<QLineEdit>(v, QStringLiteral("txtSECDECI"));
    ASSERT_EQ(anio->text(), QStringLiteral("2014"));
    ASSERT_EQ(secuencia->text(), QStringLiteral("1"));
    // The keyboard is first taken out of the year box, so that the click enters it from outside. A
    // click into a box that already has the focus is tried in the next test.
    Hijo<QWidget>(v, QStringLiteral("cmdCancelar"))->setFocus();
    QTest::mouseClick(anio, Qt::LeftButton, Qt::NoModifier,
                      QPoint(anio->width() / 2, anio->height() / 2));
    QTest::keyClicks(anio, QStringLiteral("2015"));
    EXPECT_EQ(anio->text(), QStringLiteral("2015"));
    // Beeps are counted as a difference from this reading, so earlier ones, from this or another
    // test, do not matter.
    const int pitidos = PitidosDados();
    // The box holds 2015 with nothing selected, so a fifth digit has no room: the text must stay
    // and exactly one beep be added.
    QTest::keyClicks(anio, QStringLiteral("6"));
    EXPECT_EQ(anio->text(), QStringLiteral("2015"));
    EXPECT_EQ(PitidosDados(), pitidos + 1) << "the full box refuses the key with a beep";
    QTest::mouseClick(secuencia, Qt::LeftButton, Qt::NoModifier,
                      QPoint(secuencia->width() / 2, secuencia->height() / 2));
    QTest::keyClicks(secuencia, QStringLiteral("4"));
    EXPECT_EQ(secuencia->text(), QStringLiteral("4"));
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE EJERCICIO = 2015 "
                                    "AND PERNUM = 2 AND SECDECI = 4")),
              1);
    // Removes the return just created, so the second language starts from the same single January
    // return and gets the same proposals.
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones WHERE EJERCICIO = 2015"));
    delete v;
  }
}

// A proposed box that already has the focus, clicked anywhere, selects its
// proposal again: typing replaces it, in either language. Once the user has
// typed in it, a click places the cursor.
TEST_F(VentanaDeclaracionesTest, AClickIntoTheFocusedProposedBoxSelectsItAgain) {
  // Sequence 5 differs from the 4 typed below. A row found with SECDECI = 4 can then only be the
  // one this test creates.
  const int32_t clave = Declaracion(csde_, 2014, 1, "1", 5);
  // Marked 'C' with a previous return of 1, the return gives txtDeclAnt a text to show when its
  // header is edited. The box must not be empty for the click to have something to select.
  bases_.EjecutarMod(
      QStringLiteral("UPDATE TDeclaraciones SET COMP = 'C', DANT = 1 WHERE CSCI = %1").arg(clave));
  // One box to try: the button that opens the header, the box clicked, the text typed over its
  // proposal, and the TDeclaraciones column where Aceptar must leave that text.
  struct Caso {
    const char* boton;
    const char* caja;
    const char* tecleado;
    const char* columna;
  };
  // The first two cases create a return and the third edits the existing one. In each, the typed
  // value is one that no row holds beforehand, so one matching row proves that it was saved.
  const Caso casos[] = {
      {"cmdCrear", "txtNueEje", "2015", "EJERCICIO"},
      {"cmdCrear", "txtSECDECI", "4", "SECDECI"},
      {"cmdAbrirD", "txtDeclAnt", "2", "DANT"},
  };
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    for (const Caso& c : casos) {
      SCOPED_TRACE(testing::Message() << base << " " << c.caja);
      QWidget* v = Abrir();
      Pulsar(v, c.boton);
      auto* caja = Hijo<QLineEdit>(v, QString::fromLatin1(c.caja));
      // Focus is given before the click, as if by Tab, so the click lands on a box that already
      // has it and no change of focus can do the selecting.
      caja->setFocus(Qt::TabFocusReason);
      // The proposal is read from the box instead of being written in the test, because it differs
      // from case to case. An empty one would make the selection check meaningless.
      const QString propuesto = caja->text();
      ASSERT_FALSE(propuesto.isEmpty());
      QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier,
                        QPoint(caja->width() / 2, caja->height() / 2));
      EXPECT_EQ(caja->selectedText(), propuesto);
      QTest::keyClicks(caja, QString::fromLatin1(c.tecleado));
      EXPECT_EQ(caja->text(), QString::fromLatin1(c.tecleado));
      QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, QPoint(2, caja->height() / 2));
      EXPECT_FALSE(caja->hasSelectedText()) << "typed in, the box places the cursor";
      Pulsar(v, "cmdAceptar");
      EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE %1 = %2")
                           .arg(QLatin1String(c.columna), QLatin1String(c.tecleado))),
                1);
      // Undoes either kind of case: the delete removes a return made by cmdCrear, and the update
      // puts back the DANT that cmdAbrirD changed to 2. Each case then starts from the same row.
      bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI <> %1").arg(clave));
      bases_.EjecutarMod(
          QStringLiteral("UPDATE TDeclaraciones SET DANT = 1 WHERE CSCI = %1").arg(clave));
      delete v;
    }
  }
}

// The list's headings and the detail captions of the IGIC books read as
// written, one blank between words, in either language.
TEST_F(VentanaDeclaracionesTest, TheListHeadingsAndIgicCaptionsHaveNoDoubledBlank) {
  for (const int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    QWidget* v = Abrir();
    // Two blanks in a row anywhere in the caption fail the check, at its ends as well as between
    // words. The label and its text are printed to tell which one it was.
    for (const char* etiqueta : {"lblID", "lblEjercicio", "lblPeriodo", "lblTipo", "lblCodInt",
                                 "lblDeclarados", "lblDetExpI", "lblDetBieInvI", "lblDetRecI"}) {
      const QString texto = Hijo<QLabel>(v, QString::fromLatin1(etiqueta))->text();
      EXPECT_FALSE(texto.contains(QStringLiteral("  ")))
          << etiqueta << " \"" << texto.toStdString();
    }
    // In Spanish the heading is compared with the words spelled out here, in Basque with the
    // string table's own entry. Trimming leaves a single blank at either end out of the
    // comparison.
    EXPECT_EQ(Hijo<QLabel>(v, QStringLiteral("lblTipo"))->text().trimmed(),
              base == kCastellano ? QStringLiteral("Tipo de declaraci\u00F3n")
                                  : TablaCadenas::Texto(base + 449));
    delete v;
  }
}

// The second of two returns is edited on purpose: a window that fell back to its first line after
// saving would pass with one return but fail here.
TEST_F(VentanaDeclaracionesTest, EditSavesTheChangedSequenceAndSelectsTheReturn) {
  Declaracion(csde_, 2014, 1, "1", 1);
  const int32_t segunda = Declaracion(csde_, 2014, 2, "1", 1);
  QWidget* v = Abrir();
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  Pulsar(v, "cmdAbrirD");
  EXPECT_EQ(Texto(v, "txtSECDECI"), "1");
  Escribir(v, "txtSECDECI", QStringLiteral("7"));
  Pulsar(v, "cmdAceptar");
  // Contar gives back the number the query yields, so it serves to read a column as well as to
  // count rows.
  EXPECT_EQ(
      Contar(QStringLiteral("SELECT SECDECI FROM TDeclaraciones WHERE CSCI = %1").arg(segunda)), 7);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, segunda);
  // The first column of the list carries the return's key, which ties the selected line to the row
  // in the table and to the model's CodDecla.
  EXPECT_EQ(Lista(v)->currentItem()->text(0).toInt(), segunda);
}

// A return marked 'C' has its previous-return box enabled in the header. What is typed there must
// reach DANT, here going from 1 to 2.
TEST_F(VentanaDeclaracionesTest, TypedPreviousReturnIsSavedWhateverThePanelsShowed) {
  const int32_t clave = Declaracion(csde_, 2014, 1, "1", 3);
  bases_.EjecutarMod(
      QStringLiteral("UPDATE TDeclaraciones SET COMP = 'C', DANT = 1 WHERE CSCI = %1").arg(clave));
  QWidget* v = Abrir();
  Pulsar(v, "cmdAbrirD");
  EXPECT_TRUE(Hijo<QLineEdit>(v, QStringLiteral("txtDeclAnt"))->isEnabled());
  Escribir(v, "txtDeclAnt", QStringLiteral("2"));
  Pulsar(v, "cmdAceptar");
  EXPECT_EQ(Contar(QStringLiteral("SELECT DANT FROM TDeclaraciones WHERE CSCI = %1").arg(clave)),
            2);
}

// Aceptar on an untouched header still ends the edit: the window goes back to browse mode, with
// the same return current and no second row.
TEST_F(VentanaDeclaracionesTest, AcceptWithoutChangesSavesNothing) {
  const int32_t clave = Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdAbrirD");
  Pulsar(v, "cmdAceptar");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 1);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, clave);
}

// Tab through the header of a return being edited changes nothing; a year
// pasted through the box's context menu, no key pressed, is what Aceptar
// stores.
TEST_F(VentanaDeclaracionesTest, TabThroughAHeaderMarksNothingAndAPastedYearIsStored) {
  const int32_t clave = Declaracion(csde_, 2014, 3, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdAbrirD");
  auto* ejercicio = Hijo<QLineEdit>(v, QStringLiteral("txtNueEje"));
  ejercicio->setFocus();
  // The focused control is asked for again on every turn, because each Tab moves it. Events are
  // run in between so that work left pending by a change of focus is done before the next key.
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(Prueba::Foco(), Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  // Makes sure that the keys really left the year box. Otherwise the unchanged mark below would
  // say nothing about passing through the header.
  EXPECT_NE(Prueba::Foco(), ejercicio);
  EXPECT_FALSE(objListaDeclaraciones().Modificado);

  // No key event reaches the box here, so a header that noticed changes through key presses alone
  // would miss this one and leave 2014 in the table.
  Prueba::Pegar(ejercicio, QStringLiteral("2013"));
  Pulsar(v, "cmdAceptar");
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  EXPECT_EQ(
      Contar(QStringLiteral("SELECT EJERCICIO FROM TDeclaraciones WHERE CSCI = %1").arg(clave)),
      2013);
}

TEST_F(VentanaDeclaracionesTest, CopyTakesTheRecordsAndChecksTheTypedHeader) {
  // The source is the third quarter of 2014, kept as month 9 with periodicity "2", and has two
  // records to be carried over.
  const int32_t origen = Declaracion(csde_, 2014, 9, "2", 1);
  Declarado(origen, QStringLiteral("22222222J"));
  Declarado(origen, QStringLiteral("33333333P"));
  QWidget* v = Abrir();
  Pulsar(v, "cmdCopiar");
  // The next quarter is proposed.
  EXPECT_EQ(Texto(v, "txtPeriodo"), NombrePeriodo(12, 2).Texto());
  // Typed back onto the source's own header, the copy is a duplicate.
  Prueba::ElegirEnLista(NombrePeriodo(9, 2).Texto());
  // Choosing the source's own quarter again, with sequence 1 typed after it, makes year, period,
  // periodicity and sequence all equal to those of the source.
  QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
  Escribir(v, "txtSECDECI", QStringLiteral("1"));
  CuandoAparezca(QStringLiteral("frmListaErrores_718"), [](QWidget* w) { w->close(); });
  Pulsar(v, "cmdAceptar");
  // A refused copy stays in copy mode with its header open, so changing the sequence to 2 and
  // pressing Aceptar again completes the same copy.
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kCopia);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 1);
  Escribir(v, "txtSECDECI", QStringLiteral("2"));
  Pulsar(v, "cmdAceptar");
  ASSERT_EQ(Lista(v)->topLevelItemCount(), 2);
  const int32_t copia = objListaDeclaraciones().CodDecla;
  EXPECT_NE(copia, origen);
  // Both returns must have two records: the copy gets its own and the source keeps its own, so the
  // records are duplicated and not moved.
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(copia)),
            2);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(origen)),
            2);
  EXPECT_EQ(Contar(QStringLiteral("SELECT SECDECI FROM TDeclaraciones WHERE CSCI = %1").arg(copia)),
            2);
}

// The clash is with a third return, not with the source. Copying January 2014 proposes February;
// with 2013 and sequence 1 typed in, the header equals that of the February 2013 return.
TEST_F(VentanaDeclaracionesTest, CopyOntoAnotherReturnsYearTypedInTheBoxIsRefused) {
  Declaracion(csde_, 2013, 2, "1", 1);
  const int32_t origen = Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  Pulsar(v, "cmdCopiar");
  EXPECT_EQ(Texto(v, "txtPeriodo"), NombrePeriodo(2, 1).Texto());
  Escribir(v, "txtNueEje", QStringLiteral("2013"));
  Escribir(v, "txtSECDECI", QStringLiteral("1"));
  bool faltas = false;
  CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&faltas](QWidget* w) {
    faltas = true;
    w->close();
  });
  Pulsar(v, "cmdAceptar");
  EXPECT_TRUE(faltas);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kCopia);
  // The shared model follows the typed header even when it is refused, so it holds 2013 here. It
  // takes cancelling to bring back the source's key and its year, 2014.
  EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2013);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 2);
  // Cancelled, the source return is the current one again.
  Pulsar(v, "cmdCancelar");
  EXPECT_EQ(objListaDeclaraciones().CodDecla, origen);
  EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2014);
}

TEST_F(VentanaDeclaracionesTest, DeleteAfterConfirmationSelectsTheFirstLine) {
  const int32_t primera = Declaracion(csde_, 2014, 1, "1", 1);
  Declaracion(csde_, 2014, 2, "1", 1);
  QWidget* v = Abrir();
  // The second line is the one deleted, so the current line has to move to the first and cannot
  // simply stay where it was.
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  // The first question is answered with cancel, and both lines must remain. The second is answered
  // with accept. Each handler is set just before the click whose message box it answers.
  CuandoAparezca(QStringLiteral("frmMsgBox_718"), [](QWidget* w) {
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
  });
  Pulsar(v, "cmdBorrarD");
  EXPECT_EQ(Lista(v)->topLevelItemCount(), 2);
  CuandoAparezca(QStringLiteral("frmMsgBox_718"), [](QWidget* w) {
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
  });
  Pulsar(v, "cmdBorrarD");
  ASSERT_EQ(Lista(v)->topLevelItemCount(), 1);
  EXPECT_EQ(Lista(v)->currentItem()->text(0).toInt(), primera);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, primera);
}

TEST_F(VentanaDeclaracionesTest, ListWidensFromElevenReturnsAndNarrowsBackAtTen) {
  // Ten monthly returns are the most the narrow list takes. The widths are given in twips and
  // turned into pixels, as the list's own width is in pixels.
  for (int mes = 1; mes <= 10; ++mes) Declaracion(csde_, 2014, mes, "1", 1);
  QWidget* v = Abrir();
  EXPECT_EQ(Lista(v)->width(), Pixeles(7430));
  // This row goes straight into the database, where the open window does not see it, so the window
  // is destroyed and opened again to load eleven lines.
  Declaracion(csde_, 2014, 11, "1", 1);
  delete v;
  v = Abrir();
  EXPECT_EQ(Lista(v)->width(), Pixeles(7660));
  // The eleventh line is deleted through the window itself, so the list must become narrow again
  // without being reopened.
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(10));
  CuandoAparezca(QStringLiteral("frmMsgBox_718"), [](QWidget* w) {
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdAceptar")), Qt::LeftButton);
  });
  Pulsar(v, "cmdBorrarD");
  EXPECT_EQ(Lista(v)->width(), Pixeles(7430));
}

TEST_F(VentanaDeclaracionesTest, SelectionFillsTheModelAndOffersTheYearsFile) {
  // The later year is stored first, so the order of the lines cannot be mistaken for the order in
  // which the rows were added.
  Declaracion(csde_, 2015, 1, "1", 1);
  const int32_t segunda = Declaracion(csde_, 2014, 6, "2", 3);
  bases_.EjecutarMod(
      QStringLiteral("UPDATE TDeclaraciones SET COMP = 'C', DANT = 2 WHERE CSCI = %1")
          .arg(segunda));
  QWidget* v = Abrir();
  // By year: the 2014 return is the first line.
  QTreeWidgetItem* linea = Lista(v)->topLevelItem(0);
  EXPECT_EQ(linea->text(5), NombreTipoDecl(QStringLiteral("C")));
  // Selecting the line that is already current gives no change of selection in Qt. Going to the
  // other line and back makes sure the model is filled by a real change.
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  Lista(v)->setCurrentItem(linea);
  const cListaDeclaraciones& decl = objListaDeclaraciones();
  EXPECT_EQ(decl.CodDecla, segunda);
  EXPECT_EQ(decl.Ejercicio, 2014);
  EXPECT_EQ(decl.Periodo, 6);
  EXPECT_EQ(decl.Periodicidad, "2");
  // The type 'C' fills the complementary field and leaves the substitutive one empty.
  EXPECT_EQ(decl.Complementaria, "C");
  EXPECT_EQ(decl.Sustitutiva, "");
  EXPECT_EQ(decl.DeclAnterior, 2);
  EXPECT_EQ(decl.SECDECI, 3);
  EXPECT_EQ(decl.NoDeclarados, 0);
  // The name of the file offered ends in the last two digits of the return's year, so 2014 gives
  // LR14.txt.
  EXPECT_TRUE(objSelFichero().RutaPorDefecto.endsWith(QStringLiteral("LR14.txt")));
}

TEST_F(VentanaDeclaracionesTest, NewReturnProposesTheNextSequenceOfYearAndPeriod) {
  Declaracion(csde_, 2015, 3, "1", 4);
  Declaracion(csde_, 2015, 3, "2", 2);
  QWidget* v = Abrir();
  Pulsar(v, "cmdCrear");
  Escribir(v, "txtNueEje", QStringLiteral("2015"));
  Prueba::ElegirEnLista(NombrePeriodo(3, 1).Texto());
  QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
  EXPECT_EQ(Texto(v, "txtSECDECI"), "3");
  // No return exists for 2016, so the sequence goes back to 1. It is worked out again as the year
  // changes, without waiting for Aceptar.
  Escribir(v, "txtNueEje", QStringLiteral("2016"));
  EXPECT_EQ(Texto(v, "txtSECDECI"), "1");
  // Letters are dropped and the year takes four digits.
  Escribir(v, "txtNueEje", QStringLiteral("2a01712"));
  // Without the letter the text is 201712, and its first four digits, 2017, are kept.
  EXPECT_EQ(Texto(v, "txtNueEje"), "2017");
  Pulsar(v, "cmdCancelar");
  // Cancelling drops the typed 2017 from the shared model, which again holds the year of the
  // return selected in the list.
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  EXPECT_EQ(objListaDeclaraciones().Ejercicio, 2015);
}

TEST_F(VentanaDeclaracionesTest, CdAndDvdOnlyAbove23997Records) {
  const int32_t grande = Declaracion(csde_, 2014, 1, "1", 1);
  const int32_t pequena = Declaracion(csde_, 2014, 2, "1", 1);
  // Adds n records in one statement, with a recursive query that counts from 1 while i is below n:
  // for n = 3 it yields 1, 2 and 3. The first arg fills %1 and the second %2, although %2 comes
  // earlier in the text.
  auto llenar = [this](int32_t csci, int n) {
    bases_.EjecutarMod(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < %2) INSERT INTO tOperadores (CSCI, NIF, "
                                      "NOMBRE, CDTL) SELECT %1, 'X', 'X', 'E' FROM n")
                           .arg(csci)
                           .arg(n));
  };
  // The two returns stand on either side of the limit: 23998 records must enable both disc
  // buttons, and 23997 must not.
  llenar(grande, 23998);
  llenar(pequena, 23997);
  QWidget* v = Abrir();
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(0));
  EXPECT_TRUE(Hijo<QPushButton>(v, QStringLiteral("cmdCD"))->isEnabled());
  EXPECT_TRUE(Hijo<QPushButton>(v, QStringLiteral("cmdDVD"))->isEnabled());
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  EXPECT_FALSE(Hijo<QPushButton>(v, QStringLiteral("cmdCD"))->isEnabled());
  EXPECT_FALSE(Hijo<QPushButton>(v, QStringLiteral("cmdDVD"))->isEnabled());
}

TEST_F(VentanaDeclaracionesTest, DoubleClickHandsTheReturnToTheRecordsWindow) {
  Declaracion(csde_, 2014, 1, "1", 1);
  const int32_t segunda = Declaracion(csde_, 2014, 2, "1", 1);
  // The handover may destroy the window, so it is held by a QPointer, which turns null in that
  // case instead of being left dangling.
  QPointer<QWidget> v = Abrir();
  QTreeWidgetItem* linea = Lista(v)->topLevelItem(1);
  Lista(v)->setCurrentItem(linea);
  // The click goes to the viewport, since the rectangle of a line is given in the viewport's
  // coordinates and not in those of the list.
  QTest::mouseDClick(Lista(v)->viewport(), Qt::LeftButton, {},
                     Lista(v)->visualItemRect(linea).center());
  // Pending events are run before checking, as the change of window need not be complete when the
  // double click returns.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kDeclarados);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, segunda);
  EXPECT_TRUE(v.isNull() || !v->isVisible());
  bool declarados = false;
  // The records window is not known to this test, so it is looked for by object name among the
  // top-level windows, and it must also be visible.
  for (QWidget* w : QApplication::topLevelWidgets())
    declarados |= w->objectName() == u"frmDeclarados_718" && w->isVisible();
  EXPECT_TRUE(declarados);
}

// A fast typist presses Tab before releasing the last key: the release lands
// on Aceptar, and the header still takes the key; a key still held when
// Aceptar is clicked is taken as the edit ends.
TEST_F(VentanaDeclaracionesTest, AKeyReleasedAfterTabOrStillHeldReachesTheHeader) {
  const int32_t clave = Declaracion(csde_, 2014, 1, "1", 1);
  QWidget* v = Abrir();
  Pulsar(v, "cmdAbrirD");
  auto* secuencia = Hijo<QLineEdit>(v, QStringLiteral("txtSECDECI"));
  auto* aceptar = Hijo<QPushButton>(v, QStringLiteral("cmdAceptar"));
  secuencia->setFocus();
  secuencia->selectAll();
  // Press and release are sent apart, where keyClick would send both to the same control. The 7
  // replaces the selected text, but its release has not come yet.
  QTest::keyPress(secuencia, Qt::Key_7);
  QTest::keyPress(secuencia, Qt::Key_Tab);
  // The case depends on the focus being on Aceptar by now, as that is where the release of the 7
  // has to arrive.
  ASSERT_EQ(Prueba::Foco(), aceptar);
  QTest::keyRelease(aceptar, Qt::Key_7);
  QTest::keyRelease(aceptar, Qt::Key_Tab);
  // The model must hold the 7 before Aceptar is pressed, so it is the late release, and not the
  // saving, that is tested here.
  EXPECT_EQ(objListaDeclaraciones().SECDECI, 7);
  QTest::keyClick(aceptar, Qt::Key_Space);
  EXPECT_EQ(Contar(QStringLiteral("SELECT SECDECI FROM TDeclaraciones WHERE CSCI = %1").arg(clave)),
            7);

  Pulsar(v, "cmdAbrirD");
  secuencia->setFocus();
  secuencia->selectAll();
  // This key is pressed and not released, so the header hears of no release before Aceptar.
  QTest::keyPress(secuencia, Qt::Key_5);
  // click() runs the button's action without moving the focus, so the box does not lose it
  // beforehand. Aceptar has to take in the 5 by itself.
  aceptar->click();
  EXPECT_EQ(Contar(QStringLiteral("SELECT SECDECI FROM TDeclaraciones WHERE CSCI = %1").arg(clave)),
            5);
}

// The file offered first follows a line the user clicks or selects, never
// the window's own selection when it opens or refills its list.
TEST_F(VentanaDeclaracionesTest, OnlyTheUsersChoiceOfALineSetsTheFileOffered) {
  Declaracion(csde_, 2015, 1, "1", 1);
  Declaracion(csde_, 2014, 6, "1", 1);
  const QString antes = QStringLiteral("/elegido/antes.txt");
  // A path that no return would produce. As long as it is still there, nothing has set the file
  // offered.
  objSelFichero().RutaPorDefecto = antes;
  QWidget* v = Abrir();
  EXPECT_EQ(objSelFichero().RutaPorDefecto, antes) << "opening the window";
  Pulsar(v, "cmdCrear");
  Escribir(v, "txtNueEje", QStringLiteral("2016"));
  Pulsar(v, "cmdAceptar");
  // The new 2016 return makes three lines, ordered by year: 2014, 2015 and 2016. The line clicked
  // below is therefore 2015, and Up from it reaches 2014.
  ASSERT_EQ(Lista(v)->topLevelItemCount(), 3);
  EXPECT_EQ(objSelFichero().RutaPorDefecto, antes) << "refilling the list";

  QTreeWidget* lista = Lista(v);
  QTreeWidgetItem* segunda = lista->topLevelItem(1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(segunda).center());
  EXPECT_TRUE(objSelFichero().RutaPorDefecto.endsWith(QStringLiteral("LR15.txt")))
      << objSelFichero().RutaPorDefecto.toStdString();
  lista->setFocus();
  QTest::keyClick(lista, Qt::Key_Up);
  EXPECT_TRUE(objSelFichero().RutaPorDefecto.endsWith(QStringLiteral("LR14.txt")))
      << "a selection moved by the keyboard";
}

// The period picker opens on the return's own period: a month, or for a
// quarterly return its quarter.
TEST_F(VentanaDeclaracionesTest, ThePeriodPickerOpensOnTheReturnsOwnPeriod) {
  struct Caso {
    int16_t periodo;
    const char* periodicidad;
  };
  // Two quarters, closing in months 6 and 12, and one plain month, 5. The period alone does not
  // tell them apart; the periodicity decides which name is expected.
  for (const Caso c : {Caso{6, "2"}, Caso{12, "2"}, Caso{5, "1"}}) {
    SCOPED_TRACE(c.periodo);
    // Leaves the case's own return as the only one, so that is the return cmdAbrirD opens.
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
    Declaracion(csde_, 2014, c.periodo, c.periodicidad, 1);
    QWidget* v = Abrir();
    Pulsar(v, "cmdAbrirD");
    QString elegida;
    // Notes the line the picker opened on and then leaves with Escape, so nothing is chosen. If
    // there were no current line, the text would stay empty and the comparison below would fail.
    CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [&elegida](QWidget* w) {
      const QTreeWidgetItem* actual = w->findChild<QTreeWidget*>()->currentItem();
      elegida = actual ? actual->text(0) : QString();
      QTest::keyClick(w->findChild<QTreeWidget*>(), Qt::Key_Escape);
    });
    QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
    // The picker shows its lines in capitals, so the period's name is put in capitals before
    // comparing.
    EXPECT_EQ(
        elegida,
        NombrePeriodo(c.periodo, QString::fromLatin1(c.periodicidad).toShort()).Texto().toUpper());
    delete v;
  }
}

// The year box holds four digits: Ctrl+A selects a full box and typing
// replaces the selection.
TEST_F(VentanaDeclaracionesTest, CtrlASelectsTheFullYearBoxAndTypingReplacesIt) {
  QWidget* v = Abrir();
  Pulsar(v, "cmdCrear");
  auto* anio = Hijo<QLineEdit>(v, QStringLiteral("txtNueEje"));
  anio->setFocus();
  // Selects whatever year is proposed, so that the typing starts from a known state whatever the
  // proposal is.
  QTest::keyClick(anio, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(anio, QStringLiteral("2014"));
  // After typing, the cursor is at the end with nothing selected, so the 9 finds no room and is
  // dropped.
  QTest::keyClicks(anio, QStringLiteral("9"));
  EXPECT_EQ(anio->text(), QStringLiteral("2014")) << "the box is full";
  // A full box refuses further digits, but it must let this combination through, or its text could
  // not be selected from the keyboard.
  QTest::keyClick(anio, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(anio->selectedText(), QStringLiteral("2014"));
  // The 2 replaces all four selected digits, which makes room for the other three, so a full box
  // does not refuse a key that replaces a selection.
  QTest::keyClicks(anio, QStringLiteral("2015"));
  EXPECT_EQ(anio->text(), QStringLiteral("2015"));
}

}  // namespace
