/*
 * Checks a multi-line text box that is limited in length and takes no line breaks from the user.
 * The fixture shows the box with a limit of 5 and the focus, then the tests type, press Enter and
 * paste through the clipboard. A text set by the program is exempt from the limit.
 */
#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaVariasLineas.h"
#include "tests/support/program/Teclas.h"

namespace {

class CajaVariasLineasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    caja_.setLongitudMaxima(5);
    Prueba::Activar(&caja_);
    caja_.setFocus();
    QCoreApplication::processEvents();
  }

  CajaVariasLineas caja_;
};

TEST_F(CajaVariasLineasTest, TypingStopsAtTheLimit) {
  Prueba::Teclear(&caja_, QStringLiteral("ABCDEFG"));
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("ABCDE"));
  // Shortening is always allowed.
  Prueba::Pulsar(&caja_, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("ABCD"));
}

TEST_F(CajaVariasLineasTest, ALineBreakTypedOrPastedIsUndone) {
  Prueba::Teclear(&caja_, QStringLiteral("AB"));
  Prueba::PulsarEnter(&caja_);
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("AB"));
  // "AB" plus these three characters makes exactly 5, so the limit would let them in; the paste is
  // refused for its line break alone.
  QApplication::clipboard()->setText(QStringLiteral("C\nD"));
  caja_.paste();
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("AB"));
  QApplication::clipboard()->setText(QStringLiteral("CD"));
  caja_.paste();
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("ABCD"));
}

TEST_F(CajaVariasLineasTest, ATextTheProgramSetsStandsWhole) {
  caja_.clearFocus();
  // Fifteen characters, three times the limit, set while the box has no focus.
  caja_.setPlainText(QStringLiteral("MUCHO MAS LARGO"));
  EXPECT_EQ(caja_.toPlainText(), QStringLiteral("MUCHO MAS LARGO"));
  EXPECT_EQ(caja_.property("Text").toString(), QStringLiteral("MUCHO MAS LARGO"));
}

}  // namespace
