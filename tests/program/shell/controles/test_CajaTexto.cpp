/*
 * Checks that a text box's length limit holds back what is typed or inserted but leaves alone a
 * text the program sets. A table runs keystrokes through a new box for each case. Two further
 * tests insert a text in one piece and reach the limit and the text through their property names.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaTexto.h"
#include "tests/support/program/Teclas.h"

namespace {

struct Caso {
  const char* que;
  // Zero means no limit, which is also the value a new box reports.
  int limite;
  const char* puesto;    // set by the program
  bool seleccionar;      // the whole text selected before typing
  const char* tecleado;  // "<" is Backspace
  const char* queda;
};

const Caso kCasos[] = {
    {"typing stops at the limit", 3, "", false, "ABCD", "ABC"},
    {"no limit takes everything", 0, "", false, "ABCDEFGH", "ABCDEFGH"},
    {"the program's longer text is shown whole", 3, "ABCDEF", false, "", "ABCDEF"},
    {"typing into a text already past the limit is refused", 3, "ABCDEF", false, "X", "ABCDEF"},
    {"a text past the limit can be shortened", 3, "ABCDEF", false, "<<", "ABCD"},
    {"typing over a selection that shortens it passes", 3, "ABCDEF", true, "XY", "XY"},
    {"typing up to the limit after the program's shorter text", 4, "AB", false, "CDE", "ABCD"},
};

TEST(CajaTexto, TheLengthLimitHoldsForTypingOnly) {
  for (const Caso& c : kCasos) {
    CajaTexto caja;
    caja.setLongitudMaxima(c.limite);
    caja.setText(QString::fromLatin1(c.puesto));
    if (c.seleccionar) caja.selectAll();
    // Keys go in one at a time, so each is judged against the text the earlier ones left: with
    // limit 3, "ABCD" loses only its D.
    for (const char letra : std::string_view(c.tecleado)) {
      if (letra == '<')
        Prueba::Pulsar(&caja, Qt::Key_Backspace, QStringLiteral("\b"));
      else
        Prueba::Teclear(&caja, QString(QChar::fromLatin1(letra)));
    }
    EXPECT_EQ(caja.text(), QString::fromLatin1(c.queda)) << c.que;
  }
}

TEST(CajaTexto, APastePastTheLimitIsRefusedAndOneWithinIsTaken) {
  CajaTexto caja;
  caja.setLongitudMaxima(4);
  // Five letters against a limit of four are refused whole, not cut to "ABCD"; the box is still
  // empty for the next insert.
  caja.insert(QStringLiteral("ABCDE"));
  EXPECT_EQ(caja.text(), QString());
  caja.insert(QStringLiteral("ABCD"));
  EXPECT_EQ(caja.text(), QStringLiteral("ABCD"));
}

TEST(CajaTexto, TheLimitIsReadAndSetByItsClassicName) {
  CajaTexto caja;
  EXPECT_EQ(caja.property("MaxLength").toInt(), 0);
  caja.setProperty("MaxLength", 9);
  EXPECT_EQ(caja.LongitudMaxima(), 9);
  // Nineteen characters stand against a limit of 9, since the property counts as the program's way
  // in.
  caja.setProperty("Text", QStringLiteral("MAS DE NUEVE LETRAS"));
  EXPECT_EQ(caja.text(), QStringLiteral("MAS DE NUEVE LETRAS"));
}

}  // namespace
