/*
 * Checks the program's message box through `MostrarMensaje`: its answer, picture, buttons, size,
 * check box and language. For the modal kinds a callback is registered first with
 * `Prueba::CuandoAparezca`; it inspects the window and clicks a button while `MostrarMensaje` is
 * still blocked, and the return value is checked afterwards. A note (kind 2) returns at once and
 * is looked up among the top-level widgets instead. The tests share the globals
 * `RespuestaMensaje`, `MostrarCasillaAviso` and `BaseIdioma`, so each sets the ones it depends on
 * beforehand.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/TituloVentana.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/principal/ListasImagenes.h"
#include "tests/support/program/Modales.h"

namespace {

const QString kVentana = QStringLiteral("frmMsgBox_718");

QPushButton* Boton(QWidget* v, const char* nombre) {
  return Prueba::Hijo<QPushButton>(v, QString::fromLatin1(nombre));
}

// Sends the key straight to the window, whatever has the focus. sendEvent() delivers synchronously
// and does not take ownership, so the event can live on the stack and its effect can be checked on
// return.
void PulsarEsc(QWidget* v) {
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(v, &tecla);
}

struct Caso {
  const char* nombre;
  int32_t tipo;
  // Put into `RespuestaMensaje` before the box opens.
  int32_t respuestaAnterior;
  std::function<void(QWidget*)> responder;
  int32_t esperada;
  bool cancelarVisible;
  // Index into `ilsMDI32` of the picture expected: 2 for a notice, 3 for a question.
  int imagen;
};

// Runs each way out of a notice (kind 0) and a question (kind 1). Aceptar answers 0; Cancelar, Esc
// and the close box answer 1, even on a notice, which shows no Cancelar.
TEST(MsgBox, ModalKindsAnswerByTheirButtonsAndCloseAsCancelar) {
  const auto aceptar = [](QWidget* v) { Boton(v, "cmdAceptar")->click(); };
  const auto cancelar = [](QWidget* v) { Boton(v, "cmdCancelar")->click(); };
  const auto cerrar = [](QWidget* v) { v->close(); };
  const Caso casos[] = {
      {"notice, Aceptar", 0, 1, aceptar, 0, false, 2},
      {"notice, close box", 0, 0, cerrar, 1, false, 2},
      {"question, Aceptar", 1, 1, aceptar, 0, true, 3},
      {"question, Cancelar", 1, 0, cancelar, 1, true, 3},
      {"question, Esc after an earlier Aceptar", 1, 0, PulsarEsc, 1, true, 3},
      {"question, close box after an earlier Aceptar", 1, 0, cerrar, 1, true, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each row starts from the opposite of the answer it expects, for example 0 before an Esc that
    // must give 1, so an answer left over from an earlier box cannot pass.
    RespuestaMensaje = c.respuestaAnterior;
    bool visto = false;
    // Capturing by reference is fine here, since the callback runs inside the `MostrarMensaje`
    // call below, while `c` and `visto` are still alive.
    Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
      visto = true;
      EXPECT_EQ(v->windowTitle(), QStringLiteral("Title"));
      EXPECT_EQ(Prueba::Hijo<QLabel>(v, QStringLiteral("lblTitulo"))->text(),
                QStringLiteral("Title"));
      EXPECT_EQ(Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"))->toPlainText(),
                QStringLiteral("Line one\nLine two"));
      // Pixmaps have no equality operator, so both are turned into images, which compare by
      // content.
      EXPECT_EQ(Prueba::Hijo<QLabel>(v, QStringLiteral("imgMsgBox"))->pixmap().toImage(),
                ilsMDI32(c.imagen).toImage());
      QPushButton* ok = Boton(v, "cmdAceptar");
      EXPECT_TRUE(ok->isVisible());
      EXPECT_EQ(ok->text(), TablaCadenas::Texto(106));
      EXPECT_EQ(Boton(v, "cmdCancelar")->isVisible(), c.cancelarVisible);
      // A lone Aceptar sits in the middle.
      EXPECT_EQ(ok->x(), c.cancelarVisible ? Pixeles(1140) : Pixeles(2195));
      c.responder(v);
    });
    EXPECT_EQ(MostrarMensaje(QStringLiteral("Line one\nLine two"), QStringLiteral("Title"), c.tipo),
              c.esperada);
    EXPECT_TRUE(visto);
    // The answer must reach the global as well as the return value.
    EXPECT_EQ(RespuestaMensaje, c.esperada);
  }
}

// The question before a telematic file split in parts, the longest message,
// and a title longer than the box: shown whole in both languages.
TEST(MsgBox, GrowsToShowItsWholeTextAndTitle) {
  const QString largo =
      QStringLiteral("Aitorpena ezin izan da gorde datu-basean akats bat dela eta");
  // The base is added to each string number: 332 is read as 332 in Spanish and as 10332 in Basque.
  for (int32_t base : {0, 10000}) {
    const auto texto = [base](int id) { return TablaCadenas::Texto(base + id); };
    const QString pregunta = texto(332) + QStringLiteral("4\n") + texto(333) + u'\n' + texto(334);
    // The first title is the question's own, the second the overlong one, so text and title are
    // each made to drive the size.
    for (const QString& titulo : {texto(335), largo}) {
      SCOPED_TRACE(base);
      SCOPED_TRACE(titulo.toStdString());
      Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
        auto* caja = Prueba::Hijo<QPlainTextEdit>(v, QStringLiteral("txtMensaje"));
        // A vertical scroll bar whose maximum is 0 has nowhere to go, which means the whole text
        // fits in the box.
        EXPECT_EQ(caja->verticalScrollBar()->maximum(), 0) << "the text scrolls";
        EXPECT_EQ(v->windowTitle(), titulo);
        EXPECT_GE(v->width(), AnchoParaTitulo(titulo));
        auto* barra = Prueba::Hijo<QLabel>(v, QStringLiteral("lblTitulo"));
        EXPECT_EQ(barra->width(), v->width());
        // Both buttons must have moved down with the grown text: below it, and still inside the
        // window's bottom and right edges.
        for (const char* nombre : {"cmdAceptar", "cmdCancelar"}) {
          QPushButton* boton = Boton(v, nombre);
          EXPECT_GE(boton->y(), caja->geometry().bottom()) << nombre;
          EXPECT_LE(boton->geometry().bottom(), v->height()) << nombre;
          EXPECT_LE(boton->geometry().right(), v->width()) << nombre;
        }
        // Without this click the modal call would never return.
        Boton(v, "cmdCancelar")->click();
      });
      EXPECT_EQ(MostrarMensaje(pregunta, titulo, kMensajePregunta), 1);
    }
  }
}

// Kind 2 does not block and gives no answer of its own: it returns the value already in
// `RespuestaMensaje` and leaves it untouched. Both 0 and 1 are tried, so a fixed return value
// would fail one round.
TEST(MsgBox, NoteReturnsAtOnceWithTheLastAnswerAndStaysUntilClosed) {
  for (int32_t anterior : {0, 1}) {
    RespuestaMensaje = anterior;
    EXPECT_EQ(MostrarMensaje(QStringLiteral("Reading"), QStringLiteral("Wait"), 2), anterior);
    QWidget* nota = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == kVentana && w->isVisible()) nota = w;
    // Asserted rather than expected, as the lines below dereference the pointer.
    ASSERT_NE(nota, nullptr);
    EXPECT_FALSE(Boton(nota, "cmdAceptar")->isVisible());
    EXPECT_FALSE(Boton(nota, "cmdCancelar")->isVisible());
    EXPECT_FALSE(Prueba::Hijo<QCheckBox>(nota, QStringLiteral("chkMostrarMensaje"))->isVisible());
    PulsarEsc(nota);  // Esc does not end a note
    EXPECT_TRUE(nota->isVisible());
    // `nota` is read again on the next line, so closing may hide the note but must not delete it
    // on the spot.
    CerrarMensaje();
    EXPECT_FALSE(nota->isVisible());
    EXPECT_EQ(RespuestaMensaje, anterior);
  }
}

// A failure the user has to mend (a file not written) is a notice under the
// warning sign of the desktop's message boxes.
TEST(MsgBox, AFailureBearsTheWarningSign) {
  // Starting at 1 makes the 0 expected below come from the click on Aceptar.
  RespuestaMensaje = 1;
  bool visto = false;
  Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
    visto = true;
    // The reference picture comes from a QMessageBox that is built but never shown, so it matches
    // whatever style the desktop uses.
    EXPECT_EQ(Prueba::Hijo<QLabel>(v, QStringLiteral("imgMsgBox"))->pixmap().toImage(),
              QMessageBox(QMessageBox::Warning, {}, {}).iconPixmap().toImage());
    EXPECT_FALSE(Boton(v, "cmdCancelar")->isVisible());
    Boton(v, "cmdAceptar")->click();
  });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("x"), QStringLiteral("y"), kMensajeFallo), 0);
  EXPECT_TRUE(visto);
}

// A kind the box does not know, here 5, opens no window and returns the previous answer, the 1 set
// here.
TEST(MsgBox, OtherKindsShowNothing) {
  RespuestaMensaje = 1;
  EXPECT_EQ(MostrarMensaje(QStringLiteral("x"), QStringLiteral("y"), 5), 1);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == kVentana && w->isVisible());
}

TEST(MsgBox, CheckBoxFollowsTheGlobalAndTickingItClearsIt) {
  for (bool casilla : {false, true}) {
    MostrarCasillaAviso = casilla;
    Prueba::CuandoAparezca(kVentana, [&](QWidget* v) {
      auto* chk = Prueba::Hijo<QCheckBox>(v, QStringLiteral("chkMostrarMensaje"));
      EXPECT_EQ(chk->isVisible(), casilla);
      EXPECT_EQ(chk->text(), TablaCadenas::Texto(206));
      // Only a visible check box is clicked. In the first round the global is already false and
      // must stay so; in the second it starts true and this click has to clear it.
      if (casilla) chk->click();
      Boton(v, "cmdAceptar")->click();
    });
    MostrarMensaje(QStringLiteral("x"), QStringLiteral("y"), 0);
    EXPECT_FALSE(MostrarCasillaAviso);
  }
}

TEST(MsgBox, CaptionsFollowTheInterfaceLanguage) {
  // The language base is a global shared with the other tests, so it is set back to 0 at the end.
  BaseIdioma = 10000;
  Prueba::CuandoAparezca(kVentana, [](QWidget* v) {
    EXPECT_EQ(Boton(v, "cmdAceptar")->text(), QStringLiteral("Ados"));
    EXPECT_EQ(Boton(v, "cmdCancelar")->text(), QStringLiteral("Utzi"));
    Boton(v, "cmdCancelar")->click();
  });
  EXPECT_EQ(MostrarMensaje(QStringLiteral("x"), QStringLiteral("y"), 1), 1);
  BaseIdioma = 0;
}

}  // namespace
