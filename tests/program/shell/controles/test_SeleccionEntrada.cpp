// A box the program fills in selects its whole text when the user enters it,
// by the keyboard or the mouse, so that typing replaces what the program
// wrote.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/SeleccionEntrada.h"
#include "tests/support/program/Teclas.h"

namespace {

// A window with a plain box and, after it, a box filled in by the program.
struct Ventana {
  QWidget ventana;
  CajaTexto* antes = new CajaTexto(&ventana);
  CajaTexto* propuesta = new CajaTexto(&ventana);

  Ventana() {
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(antes);
    capas->addWidget(propuesta);
    propuesta->setLongitudMaxima(4);
    propuesta->setText(QStringLiteral("2014"));
    SeleccionarTodoAlEntrar(propuesta);
    Prueba::Activar(&ventana);
    antes->setFocus();
  }
};

struct Caso {
  const char* como;
  std::function<void(Ventana&)> entrar;
  const char* tecleado;
  const char* queda;
};

void Clic(QLineEdit* caja, int x) {
  QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, QPoint(x, caja->height() / 2));
}

TEST(SeleccionEntrada, TypingReplacesTheProposedTextHoweverTheBoxIsEntered) {
  const Caso casos[] = {
      {"Tab", [](Ventana& v) { QTest::keyClick(v.antes, Qt::Key_Tab); }, "1999", "1999"},
      {"Shift+Tab",
       [](Ventana& v) { QTest::keyClick(v.antes, Qt::Key_Backtab, Qt::ShiftModifier); }, "1999",
       "1999"},
      {"a click at the end", [](Ventana& v) { Clic(v.propuesta, v.propuesta->width() - 4); },
       "1999", "1999"},
      {"a click in the middle", [](Ventana& v) { Clic(v.propuesta, v.propuesta->width() / 2); },
       "1999", "1999"},
      {"the program", [](Ventana& v) { v.propuesta->setFocus(Qt::OtherFocusReason); }, "1999",
       "1999"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.como);
    Ventana v;
    c.entrar(v);
    QCoreApplication::processEvents();
    ASSERT_EQ(Prueba::Foco(), v.propuesta);
    EXPECT_EQ(v.propuesta->selectedText(), QStringLiteral("2014"));
    QTest::keyClicks(v.propuesta, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(v.propuesta->text(), QString::fromLatin1(c.queda));
  }
}

// A box the user is already in keeps the cursor where the user left it: a
// second click places it, and the window coming back does not select.
TEST(SeleccionEntrada, TheUsersOwnCursorStays) {
  Ventana v;
  Clic(v.propuesta, v.propuesta->width() - 4);
  Clic(v.propuesta, 2);
  EXPECT_FALSE(v.propuesta->hasSelectedText());
  EXPECT_EQ(v.propuesta->cursorPosition(), 0);
  v.propuesta->end(false);
  QFocusEvent vuelta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(v.propuesta, &vuelta);
  EXPECT_FALSE(v.propuesta->hasSelectedText());
  EXPECT_EQ(v.propuesta->cursorPosition(), 4);
}

}  // namespace
