/*
 * Checks a window-level key handler: typed characters are filtered before a box receives them, and
 * Enter moves the focus on, clicks a button or runs a command registered for one box. The fixture
 * builds a small window and counts button clicks; the tests send keys to its controls and read
 * back text, focus and counters. Two tests mark the limits: a control added later is filtered, a
 * separate window is not.
 */
#include <QPushButton>

#include <gtest/gtest.h>

#include "program/shell/controles/BotonLista.h"
#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/TeclasVentana.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::Foco;

// A window that sees its keys first: a free-text box, a digits-only code box
// with its picker, a button and one more box, in that tab order.
class TeclasVentanaPrueba : public ::testing::Test {
 protected:
  // The controls are created in tab order, since Qt chains focus in order of creation; the Enter
  // test relies on it. The window is activated last, once all its controls exist.
  TeclasVentanaPrueba() {
    txtNombre_ = Caja("txtNombre");
    txtProvin_ = Caja("txtProvin");
    AceptarSoloDigitos(txtProvin_);
    picProvin_ = new BotonLista(&ventana_);
    cmdAceptar_ = new QPushButton(&ventana_);
    txtCPost_ = Caja("txtCPost");
    QObject::connect(picProvin_, &QAbstractButton::clicked, [this] { ++listas_; });
    QObject::connect(cmdAceptar_, &QAbstractButton::clicked, [this] { ++aceptados_; });
    teclas_ = new TeclasVentana(&ventana_);
    Prueba::Activar(&ventana_);
  }

  CajaTexto* Caja(const char* nombre) {
    auto* caja = new CajaTexto(&ventana_);
    caja->setObjectName(QString::fromLatin1(nombre));
    return caja;
  }

  QWidget ventana_;
  CajaTexto* txtNombre_;
  CajaTexto* txtProvin_;
  BotonLista* picProvin_;
  QPushButton* cmdAceptar_;
  CajaTexto* txtCPost_;
  TeclasVentana* teclas_;
  int listas_ = 0;
  int aceptados_ = 0;
};

TEST_F(TeclasVentanaPrueba, EachCharacterTypedIsTheOneTheKeyFilterKeeps) {
  // "ñandú" keeps its ñ but loses the accent on the u; brackets, braces and the euro sign are
  // dropped, so "a[b]c{d}" leaves ABCD.
  const struct {
    const char* tecleado;
    const char* queda;
  } casos[] = {
      {"abc", "ABC"}, {"ñandú", "ÑANDU"}, {"a[b]c{d}", "ABCD"}, {"x€y", "XY"}, {"12/3-4", "12/3-4"},
  };
  for (const auto& c : casos) {
    txtNombre_->clear();
    txtNombre_->setFocus();
    Prueba::Teclear(txtNombre_, QString::fromUtf8(c.tecleado));
    EXPECT_EQ(txtNombre_->text(), QString::fromUtf8(c.queda)) << c.tecleado;
  }
}

TEST_F(TeclasVentanaPrueba, KeysThatTypeNothingPassUntouched) {
  txtNombre_->setFocus();
  // The text goes AB, then AXB with the cursor after X, back to AB, and Delete at the start leaves
  // B.
  Prueba::Teclear(txtNombre_, QStringLiteral("ab"));
  Prueba::Pulsar(txtNombre_, Qt::Key_Left);
  Prueba::Teclear(txtNombre_, QStringLiteral("x"));
  Prueba::Pulsar(txtNombre_, Qt::Key_Backspace, QStringLiteral("\b"));
  Prueba::Pulsar(txtNombre_, Qt::Key_Home);
  Prueba::Pulsar(txtNombre_, Qt::Key_Delete);
  EXPECT_EQ(txtNombre_->text(), QStringLiteral("B"));
}

TEST_F(TeclasVentanaPrueba, TheDigitsOnlyBoxDropsLettersAfterTheWindowFilter) {
  txtProvin_->setFocus();
  // The window filter lets the hyphen through, as "12/3-4" shows, so the box's own filter must
  // drop it. That leaves 20, which Backspace cuts to 2 and the last key makes 21.
  Prueba::Teclear(txtProvin_, QStringLiteral("2a0-"));
  Prueba::Pulsar(txtProvin_, Qt::Key_Backspace, QStringLiteral("\b"));
  Prueba::Teclear(txtProvin_, QStringLiteral("1"));
  EXPECT_EQ(txtProvin_->text(), QStringLiteral("21"));
}

TEST_F(TeclasVentanaPrueba, EnterMovesToTheNextFieldAndClicksButtons) {
  txtNombre_->setFocus();
  Prueba::PulsarEnter(Foco());
  EXPECT_EQ(Foco(), txtProvin_);
  Prueba::PulsarEnter(Foco());
  EXPECT_EQ(Foco(), picProvin_);
  Prueba::PulsarEnter(Foco());
  EXPECT_EQ(listas_, 1);
  EXPECT_EQ(Foco(), picProvin_);
  cmdAceptar_->setFocus();
  Prueba::PulsarEnter(Foco());
  EXPECT_EQ(aceptados_, 1);
  EXPECT_EQ(Foco(), cmdAceptar_);
  EXPECT_EQ(txtNombre_->text(), QString());
}

TEST_F(TeclasVentanaPrueba, EnterInACodeBoxRunsItsOwnCommandInstead) {
  // The command takes the place of the move, for this box only: the click is counted and the focus
  // stays, while Enter in txtNombre_ still moves on.
  teclas_->AlPulsarEnter(txtProvin_, [this] { picProvin_->click(); });
  txtProvin_->setFocus();
  Prueba::PulsarEnter(txtProvin_);
  EXPECT_EQ(listas_, 1);
  EXPECT_EQ(Foco(), txtProvin_);
  txtNombre_->setFocus();
  Prueba::PulsarEnter(txtNombre_);
  EXPECT_EQ(Foco(), txtProvin_);
}

TEST_F(TeclasVentanaPrueba, ControlsAddedLaterAreFilteredToo) {
  auto* nueva = Caja("txtNueva");
  nueva->show();
  nueva->setFocus();
  Prueba::Teclear(nueva, QStringLiteral("abc"));
  EXPECT_EQ(nueva->text(), QStringLiteral("ABC"));
}

TEST_F(TeclasVentanaPrueba, OtherWindowsKeepTheirKeys) {
  QWidget otra;
  auto* caja = new CajaTexto(&otra);
  Prueba::Activar(&otra);
  caja->setFocus();
  Prueba::Teclear(caja, QStringLiteral("a["));
  EXPECT_EQ(caja->text(), QStringLiteral("a["));
}

}  // namespace
