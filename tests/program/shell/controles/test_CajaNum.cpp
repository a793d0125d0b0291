/*
 * Checks the number box: its look, which texts its validator takes while typing, and how the value
 * is written when set or when the focus leaves. The expected texts use a decimal comma and dots
 * between thousands, so the fixture makes Spanish the default locale around each test. Keyboard
 * focus is either given for real in an active window or imitated with focus events sent to a lone
 * box.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <QValidator>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/TextoControl.h"
#include "tests/support/program/Teclas.h"

namespace {

class CajaNumPrueba : public ::testing::Test {
 protected:
  // QLocale() copies the default in force, which the destructor puts back. The fixture is built
  // before the test's body, so each box is created under the Spanish locale.
  CajaNumPrueba() : anterior_(QLocale()) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  }
  ~CajaNumPrueba() override { QLocale::setDefault(anterior_); }

  // Asks the validator alone, with the cursor at the end, and leaves the box as it was. validate()
  // may alter both arguments, hence the local copies.
  QValidator::State Teclear(const CajaNum& caja, const char* texto) {
    QString t = QString::fromUtf8(texto);
    int posicion = static_cast<int>(t.size());
    return caja.validator()->validate(t, posicion);
  }

  QLocale anterior_;
};

// The look the windows give a number box, and its text written as any box's.
TEST_F(CajaNumPrueba, BoldFlatOrSunkenAndTheTextAsAnyBoxs) {
  CajaNum caja;
  PonerNegrita(&caja, true);
  PonerApariencia(&caja, 0);
  EXPECT_TRUE(caja.font().bold());
  EXPECT_FALSE(caja.hasFrame());
  PonerApariencia(&caja, 1);
  EXPECT_TRUE(caja.hasFrame());
  PonerNegrita(&caja, false);
  EXPECT_FALSE(caja.font().bold());
  caja.setProperty("Text", QStringLiteral("12,50"));
  EXPECT_EQ(TextoCaja(&caja), QStringLiteral("12,50"));
  EXPECT_DOUBLE_EQ(caja.Value(), 12.5);
  // A box of another kind has no such look.
  QLineEdit otra;
  // Both setters must raise the fault on a plain QLineEdit. ADD_FAILURE does not leave the test,
  // so the second is tried even if the first raises nothing.
  for (const auto& poner : {std::function<void()>([&] { PonerNegrita(&otra, true); }),
                            std::function<void()>([&] { PonerApariencia(&otra, 0); })}) {
    try {
      poner();
      ADD_FAILURE() << "no fault";
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), FalloPropiedad);
    }
  }
}

TEST_F(CajaNumPrueba, TheValueIsShownInTheDisplayFormatAndZeroAsAnEmptyBox) {
  CajaNum caja;
  caja.setValue(1234567.5);
  EXPECT_EQ(caja.text(), QStringLiteral("1.234.567,50"));
  caja.setValue(0);
  EXPECT_EQ(caja.text(), QString());
  // The format is written with commas between thousands whatever the locale; the box shows the
  // locale's dot. Having no decimals, it gives "1.234" and not "1.234,00".
  caja.PonerFormato(QStringLiteral("##,###,##0"));
  caja.setValue(1234);
  EXPECT_EQ(caja.text(), QStringLiteral("1.234"));
}

TEST_F(CajaNumPrueba, TypingTakesOnlyWhatTheBoxAllows) {
  CajaNum caja;
  // Three whole digits, two decimals and no sign: "1234" has one whole digit too many and "1,234"
  // one decimal too many.
  caja.PonerDigitos(3, 2, false);
  EXPECT_EQ(Teclear(caja, "123,45"), QValidator::Acceptable);
  EXPECT_EQ(Teclear(caja, "1234"), QValidator::Invalid);
  EXPECT_EQ(Teclear(caja, "1,234"), QValidator::Invalid);
  EXPECT_EQ(Teclear(caja, "-1"), QValidator::Invalid);
  EXPECT_EQ(Teclear(caja, "1a"), QValidator::Invalid);
  EXPECT_EQ(Teclear(caja, "1,2,3"), QValidator::Invalid);
  // With no decimals the comma itself is refused, while the minus sign and the dots between
  // thousands are taken.
  caja.PonerDigitos(11, 0, true);
  EXPECT_EQ(Teclear(caja, "-1.234.567"), QValidator::Acceptable);
  EXPECT_EQ(Teclear(caja, "12,5"), QValidator::Invalid);
}

// The keyboard in a box is seen: a flat one, empty, shows a frame in the
// highlight colour while it has the focus, as a framed one shows its own.
TEST_F(CajaNumPrueba, AFlatBoxWithTheKeyboardShowsIt) {
  QWidget ventana;
  auto* caja = new CajaNum(&ventana);
  auto* otra = new CajaNum(&ventana);
  auto* disposicion = new QVBoxLayout(&ventana);
  disposicion->addWidget(caja);
  disposicion->addWidget(otra);
  caja->setAppearance(0);
  ventana.show();
  Prueba::Activar(&ventana);
  const QColor resalte = caja->palette().color(QPalette::Highlight);
  // The leftmost pixel at half height, where a frame would pass, from a picture taken anew at each
  // call.
  const auto borde = [caja] {
    const QImage imagen = caja->grab().toImage();
    return imagen.pixelColor(0, imagen.height() / 2);
  };
  // The focus is put elsewhere first, so that the first reading is of a box without it.
  otra->setFocus();
  QCoreApplication::processEvents();
  EXPECT_NE(borde(), resalte);
  caja->setFocus();
  QCoreApplication::processEvents();
  // Without the real focus the colour would prove nothing, so the test stops here.
  ASSERT_TRUE(caja->hasFocus());
  EXPECT_EQ(borde(), resalte);
}

TEST_F(CajaNumPrueba, FocusSignalsAndTheFormatOnLeaving) {
  CajaNum caja;
  int gana = 0;
  int pierde = 0;
  QString leido;
  QObject::connect(&caja, &CajaNum::GotFocus, [&] { ++gana; });
  // The text is read inside the handler because the format must already be applied when the signal
  // comes: "1500,5" has to be "1.500,50" by then.
  QObject::connect(&caja, &CajaNum::LostFocus, [&] {
    ++pierde;
    leido = caja.text();
  });
  QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&caja, &entrada);
  caja.setText(QStringLiteral("1500,5"));
  QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&caja, &salida);
  EXPECT_EQ(gana, 1);
  EXPECT_EQ(pierde, 1);
  EXPECT_EQ(leido, QStringLiteral("1.500,50"));
}

// A double holds whole numbers exactly only up to 2^53, about 9 × 10^15. Passing through one,
// 123456789012345678 would come back ending in 680, so the digits must survive without that step.
TEST_F(CajaNumPrueba, AWholeNumberOfEighteenDigitsKeepsThemOnLeaving) {
  CajaNum caja;
  caja.PonerDigitos(18, 0, false);
  caja.PonerFormato(QStringLiteral("##,###,##0"));
  caja.setText(QStringLiteral("123456789012345678"));
  QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&caja, &salida);
  EXPECT_EQ(caja.text(), QStringLiteral("123.456.789.012.345.678"));
  // A typed zero is emptied on leaving, as setValue(0) does.
  caja.setText(QStringLiteral("0"));
  QCoreApplication::sendEvent(&caja, &salida);
  EXPECT_EQ(caja.text(), QString());
}

}  // namespace
