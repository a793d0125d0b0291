/*
 * Drives the declarant window with focus changes, keys and clicks, and compares what its boxes
 * show, what the shared model objDeclarante() holds and which rows TDeclarante ends up with. Abrir
 * either resets that model or shows it as it stands, so a test of a stored declarant has to fill
 * the model first. Focus moves and window deletion are queued by Qt, so the tests call Procesar
 * between an action and its checks. A window that has closed is recognised by ventana_ turning
 * null, and answers to lists and questions are prepared before the action that raises them.
 */
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/returns/frmDeclarante_718.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/Pitido.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/program/returns/VentanasPrueba.h"
#include "tests/support/program/EdicionSinTeclas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Preguntas.h"
#include "tests/support/program/Teclas.h"

namespace {

class DeclaranteVentanaTest : public VentanasPrueba {
 protected:
  // Opens the window as the main window's new-declarant command does, or on
  // the model as it stands.
  void Abrir(bool nuevo = true) {
    cDeclarante& d = objDeclarante();
    // The model is shared, so a new declarant starts from an explicit reset. Procedencia 0 means
    // that leaving the window opens no returns window; the test that expects one sets it to 1 and
    // passes false here, which keeps its value.
    if (nuevo) {
      d.Modo = cDeclarante::kNuevo;
      d.Procedencia = 0;
      d.InicializaDatos();
    }
    ventana_ = new frmDeclarante_718;
    // Qt deletes such a window only once its close is accepted, and does so through the event
    // loop. A refused close therefore leaves ventana_ set, and an accepted one clears it after
    // Procesar.
    ventana_->setAttribute(Qt::WA_DeleteOnClose);
    Prueba::Activar(ventana_);
  }

  void TearDown() override {
    // Deleting directly skips the close event, so a window left with edits raises no discard
    // question here. If the test already closed it, the pointer is null and the delete does
    // nothing.
    delete ventana_.data();
    VentanasPrueba::TearDown();
  }

  // Searches the current window on each call, so it needs an open one, and a pointer kept from it
  // dies with that window.
  QLineEdit* Caja(const char* nombre) const {
    return Prueba::Hijo<QLineEdit>(ventana_, QLatin1String(nombre));
  }
  QPushButton* Boton(const char* nombre) const {
    return Prueba::Hijo<QPushButton>(ventana_, QLatin1String(nombre));
  }

  // Types `texto` into a box with the focus, as the user does.
  void Escribir(const char* caja, const QString& texto) {
    // The selection is made after the focus change has been processed, so the typing replaces the
    // old text: 5 typed over 20 gives 5, not 205. The box keeps the focus afterwards, so checks
    // that depend on leaving it need Tabular as well.
    Caja(caja)->setFocus();
    Procesar();
    Caja(caja)->selectAll();
    Prueba::Teclear(Caja(caja), texto);
  }
  // The address a declarant needs to be stored: street, postcode, town.
  void EscribirDireccion() {
    Escribir("txtViaPub", QStringLiteral("MAYOR"));
    // Starts with 20, the province a new declarant opens with.
    Escribir("txtCPost", QStringLiteral("20001"));
    Escribir("txtMunici", QStringLiteral("DONOSTIA"));
  }
  // Leaves the box with the focus by Tab and lets the queued moves run.
  static void Tabular() {
    // The key goes to whichever widget has the focus at that moment, so callers put the focus in
    // the right box first.
    Prueba::Pulsar(Prueba::Foco(), Qt::Key_Tab, QStringLiteral("\t"));
    Procesar();
  }

  // Does not own the window; it becomes null when the window is destroyed. Tests that expect the
  // window to survive assert on it before using it again.
  QPointer<frmDeclarante_718> ventana_;
};

TEST_F(DeclaranteVentanaTest, ANewDeclarantShowsStreetTypeClAndProvince20WithTheirNames) {
  Abrir();
  EXPECT_EQ(Caja("txtSiglas")->text(), QStringLiteral("CL"));
  // Checked before the comparison, because two empty strings would also be equal if the lookup
  // found nothing.
  EXPECT_FALSE(Caja("txtNomVia")->text().isEmpty());
  EXPECT_EQ(Caja("txtNomVia")->text(), objGeneral().ObtenerVia(QStringLiteral("CL")));
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("20"));
  EXPECT_FALSE(Caja("txtNombreProv")->text().isEmpty());
  EXPECT_EQ(Caja("txtNombreProv")->text(), objGeneral().ObtenerProvincia(QStringLiteral("20")));
  for (const char* vacia : {"txtNIF", "txtCPost", "txtNumero", "txtTelNum", "txtTelPdc"})
    EXPECT_TRUE(Caja(vacia)->text().isEmpty()) << vacia;
  // With no focus policy the descriptions are not Tab stops, which is why Tab from the province
  // lands on the postcode and not on the province name.
  for (const char* descripcion : {"txtNomVia", "txtNombreProv"}) {
    EXPECT_TRUE(Caja(descripcion)->isReadOnly()) << descripcion;
    EXPECT_EQ(Caja(descripcion)->focusPolicy(), Qt::NoFocus) << descripcion;
  }
  EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(145));
}

TEST_F(DeclaranteVentanaTest, AStoredDeclarantIsShownWithItsCodesWritten) {
  cDeclarante& d = objDeclarante();
  d.CODDEC = Declarante(QStringLiteral("12345678Z"), QStringLiteral("ACME"));
  d.Modo = cDeclarante::kAbierto;
  d.InicializaDatos();
  // Written after InicializaDatos so that it replaces whatever was loaded. A telephone of 0 stands
  // for none, and its box must be blank.
  d.Telefono = QStringLiteral("0");
  Abrir(false);
  EXPECT_EQ(Caja("txtNIF")->text(), QStringLiteral("12345678Z"));
  EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("ACME"));
  EXPECT_EQ(Caja("txtCPost")->text(), QStringLiteral("01001"));
  // The model keeps the province as the number 1; the box pads it to two digits.
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("01"));
  EXPECT_EQ(Caja("txtTelNum")->text(), QString());
}

TEST_F(DeclaranteVentanaTest, TypingFiveInTheProvinceShows05ItsNameAndMovesToThePostcode) {
  Abrir();
  Escribir("txtProvin", QStringLiteral("5"));
  Tabular();
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("05"));
  EXPECT_FALSE(Caja("txtNombreProv")->text().isEmpty());
  EXPECT_EQ(Caja("txtNombreProv")->text(), objGeneral().ObtenerProvincia(QStringLiteral("05")));
  // The model receives the number 5, while the padding to 05 exists only in the box.
  EXPECT_EQ(objDeclarante().CodProvin, 5);
  EXPECT_TRUE(objDeclarante().Modificado);
  EXPECT_EQ(Prueba::Foco(), Caja("txtCPost"));
}

// An unknown code gives the box back the previous one, with the desktop's
// beep: the typing is not dropped without a sign.
TEST_F(DeclaranteVentanaTest, AnUnknownCodeGivesTheBoxBackThePreviousOne) {
  Abrir();
  const QString provincia = Caja("txtNombreProv")->text();
  // The counter keeps running, so each part takes its own starting value and checks the
  // difference. Exactly one beep is expected for each rejected code.
  int pitidos = PitidosDados();
  Escribir("txtProvin", QStringLiteral("99"));
  Tabular();
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("20"));
  EXPECT_EQ(Caja("txtNombreProv")->text(), provincia);
  EXPECT_EQ(objDeclarante().CodProvin, 20);
  EXPECT_EQ(PitidosDados() - pitidos, 1);

  pitidos = PitidosDados();
  Escribir("txtSiglas", QStringLiteral("QQ"));
  Tabular();
  EXPECT_EQ(Caja("txtSiglas")->text(), QStringLiteral("CL"));
  EXPECT_EQ(objDeclarante().Siglas, QStringLiteral("CL"));
  // Covers both rejected codes: neither the 99 nor the QQ may leave the model marked as changed,
  // or Cancelar would ask about edits that were undone.
  EXPECT_FALSE(objDeclarante().Modificado);
  EXPECT_EQ(PitidosDados() - pitidos, 1);
}

TEST_F(DeclaranteVentanaTest, EnterMovesToTheNextFieldAndOpensTheListsInTheCodeBoxes) {
  Abrir();
  Caja("txtNIF")->setFocus();
  Prueba::PulsarEnter(Caja("txtNIF"));
  Procesar();
  EXPECT_EQ(Prueba::Foco(), Caja("txtNombre"));

  Caja("txtSiglas")->setFocus();
  // The choice has to be in place before Enter, since that key press is what opens the list.
  Elegir(QStringLiteral("AV"));
  Prueba::PulsarEnter(Caja("txtSiglas"));
  Procesar();
  // Shows which list was opened, so a right code picked from the wrong list would still fail.
  EXPECT_EQ(claveLista_, QStringLiteral("Siglas"));
  EXPECT_EQ(Caja("txtSiglas")->text(), QStringLiteral("AV"));
  EXPECT_EQ(Caja("txtNomVia")->text(), objGeneral().ObtenerVia(QStringLiteral("AV")));
  EXPECT_EQ(objDeclarante().Siglas, QStringLiteral("AV"));
  EXPECT_TRUE(objDeclarante().Modificado);

  Caja("txtProvin")->setFocus();
  Elegir(QStringLiteral("01"));
  Prueba::PulsarEnter(Caja("txtProvin"));
  Procesar();
  EXPECT_EQ(claveLista_, QStringLiteral("Prov"));
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("01"));
  EXPECT_EQ(objDeclarante().CodProvin, 1);
  // The box the list was opened from keeps the focus.
  EXPECT_EQ(ventana_->focusWidget(), Caja("txtProvin"));
}

TEST_F(DeclaranteVentanaTest, APickerClickChoosesAndMovesOn) {
  Abrir();
  // Picks the province already shown. Choosing the same code must not mark a change, yet the focus
  // still advances, unlike Enter in the box, which leaves it there.
  Elegir(QStringLiteral("20"));
  Prueba::Hijo<BotonLista>(ventana_, QStringLiteral("picProvin"))->click();
  Procesar();
  EXPECT_EQ(Caja("txtProvin")->text(), QStringLiteral("20"));
  EXPECT_FALSE(objDeclarante().Modificado);
  // Asks the window for its own focus child, which Qt remembers even while the window is not the
  // active one.
  EXPECT_EQ(ventana_->focusWidget(), Caja("txtCPost"));
}

TEST_F(DeclaranteVentanaTest, LettersAreDroppedInTheNumericBoxesAndCapitalisedElsewhere) {
  Abrir();
  struct Caso {
    const char* caja;
    const char* esperado;
  };
  // The same four keys, 1a2B, go into each box. A numeric box keeps the digits and shows 12; the
  // name keeps all four and shows 1A2B.
  const Caso casos[] = {
      {"txtNumero", "12"}, {"txtCPost", "12"},  {"txtTelNum", "12"},
      {"txtTelPdc", "12"}, {"txtProvin", "12"}, {"txtNombre", "1A2B"},
  };
  for (const Caso& c : casos) {
    Escribir(c.caja, QStringLiteral("1a2B"));
    EXPECT_EQ(Caja(c.caja)->text(), QLatin1String(c.esperado)) << c.caja;
  }
  // The name is last in the table and its box still has the focus, so this also shows that typed
  // text reaches the model before the box is left.
  EXPECT_EQ(objDeclarante().nombre, QStringLiteral("1A2B"));
  EXPECT_EQ(objDeclarante().CPost, 12);
}

TEST_F(DeclaranteVentanaTest, AStoredTaxNumberShowsCode8AndKeepsTheWindow) {
  // Puts the first holder of the number in the table, so that the new declarant below collides
  // with it.
  Declarante(QStringLiteral("12345678Z"));
  Abrir();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNombre", QStringLiteral("OTRO"));
  EscribirDireccion();
  QStringList filas;
  // Armed before the click that brings the error list up. The callback copies the rows out and
  // closes the list; it captures filas by reference, so it has to run within this test.
  Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&](QWidget* lista) {
    const QTreeWidget* arbol = lista->findChild<QTreeWidget*>();
    for (int i = 0; i < arbol->topLevelItemCount(); ++i) filas << arbol->topLevelItem(i)->text(0);
    lista->close();
  });
  Boton("cmdAceptar")->click();
  Procesar();
  // Compares the whole list, so any further error, such as a missing address field, would fail
  // too.
  EXPECT_EQ(filas, QStringList{QStringLiteral("1- Ya existe un declarante con el NIF 12345678Z")});
  ASSERT_TRUE(ventana_);
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("OTRO"));
  // Only the row stored at the start remains; the rejected declarant was not written.
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
}

TEST_F(DeclaranteVentanaTest, AcceptStoresANewDeclarantAndClearsTheModel) {
  Abrir();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNombre", QStringLiteral("ACME"));
  EscribirDireccion();
  Boton("cmdAceptar")->click();
  Procesar();
  EXPECT_FALSE(ventana_);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE dni_cifd = '12345678Z' "
                                  "AND nombred = 'ACME' AND codpostald = 20001")),
            1);
  // The model outlives the window, so it is emptied after storing and the next declarant does not
  // inherit this one's data.
  EXPECT_TRUE(objDeclarante().NIF.isEmpty());
  EXPECT_EQ(Declaraciones(), nullptr);
}

TEST_F(DeclaranteVentanaTest, CancelAfterChangesAsksAndKeepsTheEditsWhenTheAnswerIsCancel) {
  Abrir();
  Escribir("txtNombre", QStringLiteral("ACME"));
  // The answer is set before the click, because the question is raised by it.
  Responder(false);
  Boton("cmdCancelar")->click();
  Procesar();
  EXPECT_EQ(texto_, TablaCadenas::Texto(207));
  EXPECT_EQ(titulo_, TablaCadenas::Texto(840));
  ASSERT_TRUE(ventana_);
  EXPECT_TRUE(ventana_->isVisible());
  EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("ACME"));
  // Refusing to discard must leave both the box and the model untouched, not just keep the window
  // open.
  EXPECT_EQ(objDeclarante().nombre, QStringLiteral("ACME"));

  Responder(true);
  Boton("cmdCancelar")->click();
  Procesar();
  EXPECT_FALSE(ventana_);
  // Accepting the discard clears the shared model as well as closing the window.
  EXPECT_TRUE(objDeclarante().nombre.isEmpty());
  EXPECT_FALSE(objDeclarante().Modificado);
}

TEST_F(DeclaranteVentanaTest, TheCloseBoxAsksTheSameQuestion) {
  Abrir();
  Escribir("txtNombre", QStringLiteral("ACME"));
  Responder(false);
  // The window is marked for deletion on close, but a close event it refuses keeps it alive, which
  // the checks below rely on.
  ventana_->close();
  Procesar();
  EXPECT_EQ(texto_, TablaCadenas::Texto(207));
  ASSERT_TRUE(ventana_);
  EXPECT_TRUE(ventana_->isVisible());

  Responder(true);
  ventana_->close();
  Procesar();
  EXPECT_FALSE(ventana_);
}

// The question whose Aceptar throws the typing away is titled so
// ("Descartar cambios", never "Guardar cambios"), in either language,
// whether Cancelar or the close box asks it.
TEST_F(DeclaranteVentanaTest,
       TheDiscardQuestionIsTitledDescartarCambiosFromCancelarAndTheCloseBox) {
  struct Caso {
    const char* como;
    int32_t idioma;
    // The way out is part of the case, so the button and the close box go through identical
    // checks.
    std::function<void(frmDeclarante_718*)> salir;
  };
  const auto cancelar = [](frmDeclarante_718* v) {
    QTest::mouseClick(Prueba::Hijo<QPushButton>(v, QStringLiteral("cmdCancelar")), Qt::LeftButton);
  };
  const auto cierre = [](frmDeclarante_718* v) { v->close(); };
  const Caso casos[] = {
      {"Cancelar, Spanish", kCastellano, cancelar},
      {"the close box, Spanish", kCastellano, cierre},
      {"Cancelar, Basque", kEuskera, cancelar},
      {"the close box, Basque", kEuskera, cierre},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    // Set before Abrir so that the window is built in the case's language, and local to the loop
    // body so that it covers one case only.
    IdiomaPrueba enIdioma(c.idioma);
    Abrir();
    Escribir("txtNombre", QStringLiteral("ACME"));
    Prueba::Preguntas preguntas;
    c.salir(ventana_);
    Procesar();
    ASSERT_EQ(preguntas.Textos().size(), 1);
    // The expected texts are looked up inside the loop, while the case's language is in force.
    EXPECT_EQ(preguntas.Textos()[0], Texto(207));
    EXPECT_EQ(preguntas.Titulos()[0], Texto(840));
    ASSERT_TRUE(ventana_) << "the answer Cancelar keeps the window";
    // The window survived the question and the next Abrir overwrites the pointer, which does not
    // own it. Closing it would only ask again.
    delete ventana_.data();
  }
}

TEST_F(DeclaranteVentanaTest, FromTheReturnsWindowAnUnchangedCancelGoesBackThere) {
  cDeclarante& d = objDeclarante();
  d.CODDEC = Declarante(QStringLiteral("12345678Z"), QStringLiteral("ACME"));
  d.Modo = cDeclarante::kAbierto;
  d.InicializaDatos();
  // Set after InicializaDatos and kept by Abrir(false); this is what sends Cancelar back to the
  // returns window.
  d.Procedencia = 1;
  Abrir(false);
  Boton("cmdCancelar")->click();
  Procesar();
  EXPECT_FALSE(ventana_);
  QWidget* declaraciones = Declaraciones();
  ASSERT_NE(declaraciones, nullptr);
  EXPECT_EQ(objDeclarante().CODDEC, d.CODDEC);
  // The fixture only tracks the declarant window, so the test removes this one itself.
  delete declaraciones;
}

// A fast typist presses Tab before releasing the last key: the release lands
// on Aceptar, and the key reaches the model all the same.
TEST_F(DeclaranteVentanaTest, AKeyReleasedAfterTabOnAceptarStillReachesTheModel) {
  Prueba::VigilarModales();
  Abrir();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  Escribir("txtNombre", QStringLiteral("ACME"));
  EscribirDireccion();
  QLineEdit* telefono = Caja("txtTelPdc");
  telefono->setFocus();
  Procesar();
  QTest::keyClick(telefono, Qt::Key_9);
  // Pressed without a release, unlike the 9 before it, so that the Tab overtakes it.
  QTest::keyPress(telefono, Qt::Key_4);
  QTest::keyPress(telefono, Qt::Key_Tab);
  // The releases below only reproduce the case if the focus has already moved, so the test stops
  // here otherwise.
  ASSERT_EQ(Prueba::Foco(), Boton("cmdAceptar"));
  QTest::keyRelease(Boton("cmdAceptar"), Qt::Key_4);
  QTest::keyRelease(Boton("cmdAceptar"), Qt::Key_Tab);
  EXPECT_EQ(telefono->text(), QStringLiteral("94"));
  EXPECT_EQ(objDeclarante().TelefonoPd, QStringLiteral("94"));
  // Space activates a focused button, so the declarant is stored without the focus ever returning
  // to the telephone.
  QTest::keyClick(Boton("cmdAceptar"), Qt::Key_Space);
  Procesar();
  EXPECT_EQ(
      Contar(QStringLiteral(
          "SELECT count(*) FROM TDeclarante WHERE dni_cifd = '12345678Z' AND telefonopd = '94'")),
      1);
}

// A key still held when Aceptar is clicked is taken when the edit ends.
TEST_F(DeclaranteVentanaTest, AKeyStillHeldWhenAceptarIsClickedIsStored) {
  Prueba::VigilarModales();
  Abrir();
  Escribir("txtNIF", QStringLiteral("12345678Z"));
  EscribirDireccion();
  QLineEdit* nombre = Caja("txtNombre");
  nombre->setFocus();
  Procesar();
  Prueba::Teclear(nombre, QStringLiteral("ACM"));
  QTest::keyPress(nombre, Qt::Key_E);
  // Calling click() does not move the focus, so the name box is still being edited with the E
  // down. The last letter has to be picked up by Aceptar itself, or ACM would be stored.
  Boton("cmdAceptar")->click();
  Procesar();
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE nombred = 'ACME'")), 1);
}

// Text put into a box without a key (the context menu's paste, drag and
// drop, undo) is what Aceptar stores.
TEST_F(DeclaranteVentanaTest, WhatTheBoxesShowWhenAceptarIsPressedIsStoredHoweverItGotThere) {
  Prueba::VigilarModales();
  cDeclarante& d = objDeclarante();
  d.CODDEC = Declarante(QStringLiteral("12345678Z"), QStringLiteral("EMPRESA"));
  d.Modo = cDeclarante::kAbierto;
  d.InicializaDatos();
  Abrir(false);
  // Pasting replaces the name, while the drop below goes in front of the street already there:
  // PLAZA plus MAYOR.
  Prueba::Pegar(Caja("txtNombre"), QStringLiteral("pegada sl"));
  Prueba::Soltar(Caja("txtViaPub"), QStringLiteral("PLAZA "));
  Prueba::Pegar(Caja("txtMunici"), QStringLiteral("DONOSTIA"));
  Prueba::Pegar(Caja("txtMunici"), QStringLiteral("IRUN"));
  // Undo takes back the second paste, IRUN, so the town to be stored is DONOSTIA again.
  Prueba::MenuContextual(Caja("txtMunici"), Prueba::Menu::kDeshacer);
  Prueba::Soltar(Caja("txtNumero"), QStringLiteral("12"));
  // Pasted text stays in lower case in the box; the capitals appear in the stored row, checked
  // below as PEGADA SL.
  EXPECT_EQ(Caja("txtNombre")->text(), QStringLiteral("pegada sl"));
  EXPECT_EQ(Caja("txtViaPub")->text(), QStringLiteral("PLAZA MAYOR"));
  EXPECT_EQ(Caja("txtMunici")->text(), QStringLiteral("DONOSTIA"));
  QTest::mouseClick(Boton("cmdAceptar"), Qt::LeftButton);
  Procesar();
  EXPECT_FALSE(ventana_);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante WHERE nombred = 'PEGADA SL' "
                                  "AND domiciliod = 'PLAZA MAYOR' AND municipiod = 'DONOSTIA' "
                                  "AND numerod = 12")),
            1);
}

// The stored postcode 1001 shows as 01001: Tab through every box of an
// untouched declarant changes nothing, and Cancelar leaves without asking;
// a box really changed asks, in the interface language.
TEST_F(DeclaranteVentanaTest, TabThroughAnUntouchedDeclarantMarksNothingAndAChangeAlwaysAsks) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    IdiomaPrueba enIdioma(idioma);
    cDeclarante& d = objDeclarante();
    // Both passes store a declarant within the same test, so the language number goes into the tax
    // number to tell them apart.
    d.CODDEC = Declarante(QStringLiteral("1234567%1L").arg(idioma / 10000));
    d.Modo = cDeclarante::kAbierto;
    d.Telefono = QStringLiteral("0");
    d.InicializaDatos();
    Abrir(false);
    ASSERT_EQ(Caja("txtCPost")->text(), QStringLiteral("01001"));
    Prueba::Preguntas preguntas;
    Caja("txtNIF")->setFocus();
    Procesar();
    // The limit of 20 keeps a broken Tab order from looping forever; the assertion after it then
    // reports that Aceptar was not reached.
    for (int i = 0; i < 20 && Prueba::Foco() != Boton("cmdAceptar"); ++i) Tabular();
    ASSERT_EQ(Prueba::Foco(), Boton("cmdAceptar"));
    EXPECT_FALSE(d.Modificado);
    QTest::mouseClick(Boton("cmdCancelar"), Qt::LeftButton);
    Procesar();
    // If a question did appear, its text is printed with the failure.
    EXPECT_TRUE(preguntas.Textos().isEmpty()) << preguntas.Textos().join(u'|').toStdString();
    EXPECT_FALSE(ventana_);

    // Cancelar has destroyed the first window, so the second half prepares the model again and
    // opens another.
    d.Modo = cDeclarante::kAbierto;
    d.InicializaDatos();
    Abrir(false);
    // A different number, 1002 against 1001, and not merely another way of writing the same one.
    Escribir("txtCPost", QStringLiteral("01002"));
    Tabular();
    QTest::mouseClick(Boton("cmdCancelar"), Qt::LeftButton);
    Procesar();
    // The recorder is the one from the first half, so a single entry means that only the changed
    // declarant asked.
    ASSERT_EQ(preguntas.Textos().size(), 1);
    EXPECT_EQ(preguntas.Textos()[0], Texto(207));
    EXPECT_EQ(preguntas.Titulos()[0], Texto(840));
    ASSERT_TRUE(ventana_) << "the answer Cancelar keeps the window";
    EXPECT_EQ(Caja("txtCPost")->text(), QStringLiteral("01002"));
    delete ventana_.data();
  }
}

}  // namespace
