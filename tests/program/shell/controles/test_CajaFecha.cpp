/*
 * Checks the date box: its mask in each language, the text left by typing or clicking, and its
 * agreement with the date functions of Fechas.h. Those functions hold a date as the number
 * YYYYMMDD, with 0 for no date. IdiomaPrueba sets the language before each box is made, since the
 * mask and the order of the date depend on it.
 */
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/Fechas.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

// Hands each key press straight to the box, so no active window is needed. The key code is 0: only
// the text carries the character.
void Teclear(CajaFecha& caja, const QString& teclas) {
  for (const QChar c : teclas) {
    QKeyEvent evento(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    caja.event(&evento);
  }
}

struct Caso {
  int32_t idioma;
  const char* mascara;
  const char* teclas;
  const char* texto;
};

TEST(CajaFecha, TheMaskOfTheLanguageKeepsItsPlaceholders) {
  // The slashes are not typed: "0503" fills day and month and steps over the first one. Letters
  // leave the mask untouched.
  const Caso casos[] = {
      {kCastellano, "##/##/####", "", "__/__/____"},
      {kCastellano, "##/##/####", "0503", "05/03/____"},
      {kCastellano, "##/##/####", "05032012", "05/03/2012"},
      {kCastellano, "##/##/####", "1", "1_/__/____"},
      {kCastellano, "##/##/####", "ab", "__/__/____"},
      {kEuskera, "####/##/##", "", "____/__/__"},
      {kEuskera, "####/##/##", "20120305", "2012/03/05"},
  };
  for (const Caso& caso : casos) {
    IdiomaPrueba idioma(caso.idioma);
    CajaFecha caja;
    EXPECT_EQ(caja.Mask(), QString::fromUtf8(caso.mascara));
    caja.setFocus();
    caja.setCursorPosition(0);
    Teclear(caja, QString::fromUtf8(caso.teclas));
    EXPECT_EQ(caja.Text(), QString::fromUtf8(caso.texto)) << caso.teclas;
  }
}

TEST(CajaFecha, AnUntouchedBoxIsTheEmptyDateText) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    CajaFecha caja;
    EXPECT_EQ(caja.Text(), FechaVacia());
    // No date must hold both ways: the empty text reads as 0, and 0 written back gives the empty
    // text.
    EXPECT_EQ(FechaAAAAMMDD(caja.Text()), 0);
    caja.setText(FechaPantalla(20120305));
    EXPECT_EQ(FechaAAAAMMDD(caja.Text()), 20120305);
    caja.setText(FechaPantalla(0));
    EXPECT_EQ(caja.Text(), FechaVacia());
  }
}

// A click beyond what is typed puts the cursor right after it, so that the
// date is typed from its start: into an empty box, at the first position.
TEST(CajaFecha, AClickPastTheTypedDigitsTypesOnFromThem) {
  struct Clic {
    int32_t idioma;
    const char* puesto;
    double donde;  // across the box, 0 its left edge, 1 its right one
    const char* teclas;
    const char* texto;
  };
  const Clic casos[] = {
      {kCastellano, "", 0.5, "16032014", "16/03/2014"},
      {kCastellano, "", 0.9, "16032014", "16/03/2014"},
      {kEuskera, "", 0.5, "20140316", "2014/03/16"},
      {kCastellano, "16/0", 0.9, "32014", "16/03/2014"},
      {kEuskera, "2014/0", 0.9, "316", "2014/03/16"},
      // A click among the typed digits puts the cursor there, to correct one.
      {kCastellano, "16/03/2014", 0.02, "2", "26/03/2014"},
  };
  for (const Clic& c : casos) {
    SCOPED_TRACE(testing::Message() << c.idioma << " " << c.puesto << " at " << c.donde);
    IdiomaPrueba idioma(c.idioma);
    CajaFecha caja;
    caja.resize(120, 24);
    Prueba::Activar(&caja);
    caja.setText(QString::fromLatin1(c.puesto));
    // Without the focus, so that the click is what brings it, as when a user enters the box.
    caja.clearFocus();
    // At 0.02 of a box 120 wide this is pixel 2, on the first digit: the 2 typed there replaces
    // the 1 and 16 becomes 26. At 0.9 it is pixel 108, beyond a text such as "16/0", and typing
    // goes on after the 0.
    const QPoint punto(static_cast<int>(caja.width() * c.donde), caja.height() / 2);
    QTest::mouseClick(&caja, Qt::LeftButton, Qt::NoModifier, punto);
    QTest::keyClicks(&caja, QString::fromLatin1(c.teclas));
    EXPECT_EQ(caja.Text(), QString::fromLatin1(c.texto));
  }
}

}  // namespace
