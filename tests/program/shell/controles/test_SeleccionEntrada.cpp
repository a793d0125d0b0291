// A box the program fills in selects its whole text when the user enters it,
// by the keyboard or the mouse, so that typing replaces what the program
// wrote.
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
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

// A box the user has typed in keeps the cursor where the user puts it: a
// second click places it, and the window coming back does not select.
TEST(SeleccionEntrada, TheUsersOwnCursorStays) {
  Ventana v;
  Clic(v.propuesta, v.propuesta->width() - 4);
  QTest::keyClicks(v.propuesta, QStringLiteral("2015"));
  Clic(v.propuesta, 2);
  EXPECT_FALSE(v.propuesta->hasSelectedText());
  EXPECT_EQ(v.propuesta->cursorPosition(), 0);
  v.propuesta->end(false);
  QFocusEvent vuelta(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(v.propuesta, &vuelta);
  EXPECT_FALSE(v.propuesta->hasSelectedText());
  EXPECT_EQ(v.propuesta->cursorPosition(), 4);
}

// Every kind of box the program fills in: while it holds the program's
// text, a click into it when it already has the focus selects that text
// again, so that typing replaces it (a full box would refuse the keys);
// once the user has typed in it, a click places the cursor; filled in
// again by the program, a click selects again.
TEST(SeleccionEntrada, AClickInTheFocusedBoxSelectsTheProgramsTextUntilTheUserTypes) {
  struct Tipo {
    const char* caja;
    std::function<QLineEdit*(QWidget*)> crear;
    const char* propuesto;
    const char* tecleado;
  };
  const Tipo tipos[] = {
      {"a text box with a limit (the year, the sequence)",
       [](QWidget* w) {
         auto* c = new CajaTexto(w);
         c->setLongitudMaxima(4);
         return c;
       },
       "2014", "2015"},
      {"a plain line box", [](QWidget* w) { return new QLineEdit(w); }, "12", "7"},
      {"a numeric box (a range of the details)", [](QWidget* w) { return new CajaNum(w); }, "1",
       "25"},
      {"a masked date box (the presentation date)",
       [](QWidget* w) {
         auto* c = new CajaFecha(w);
         c->setMask(QStringLiteral("##/##/####"));
         return c;
       },
       "16/12/2026", "01012027"},
  };
  for (const Tipo& t : tipos) {
    SCOPED_TRACE(t.caja);
    QWidget ventana;
    auto* capas = new QVBoxLayout(&ventana);
    auto* antes = new QLineEdit(&ventana);
    QLineEdit* caja = t.crear(&ventana);
    capas->addWidget(antes);
    capas->addWidget(caja);
    caja->setText(QString::fromLatin1(t.propuesto));
    const QString propuesto = caja->text();
    SeleccionarTodoAlEntrar(caja);
    Prueba::Activar(&ventana);
    caja->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Prueba::Foco(), caja);
    for (const int x : {caja->width() / 2, 3, caja->width() - 4}) {
      Clic(caja, x);
      EXPECT_EQ(caja->selectedText(), propuesto) << "a click at " << x;
    }
    QTest::keyClicks(caja, QString::fromLatin1(t.tecleado));
    const QString tecleado = caja->text();
    EXPECT_NE(tecleado, propuesto) << "typing replaces the program's text";
    Clic(caja, caja->width() / 2);
    EXPECT_FALSE(caja->hasSelectedText()) << "the user's own text";
    EXPECT_EQ(caja->text(), tecleado);
    caja->setText(QString::fromLatin1(t.propuesto));
    Clic(caja, caja->width() / 2);
    EXPECT_EQ(caja->selectedText(), propuesto) << "filled in again";
  }
}

}  // namespace
