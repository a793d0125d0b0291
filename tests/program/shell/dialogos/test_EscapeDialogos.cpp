// Esc in the program's dialogs does what their Cancelar (or their close box)
// does, and Enter on a focused button presses that button.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/frmAbout_718.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
#include "tests/support/program/Modales.h"

namespace {

// Presses `tecla` in the window `nombre` once it is up, on the control that
// has the focus there (or on `boton` when named, focused first).
void PulsarCuandoAparezca(const char* nombre, Qt::Key tecla, bool* visto,
                          const char* boton = nullptr) {
  // The callback waits for a window with this object name and runs once it shows. Callers must
  // register it before the call that opens the dialog, because that call does not come back until
  // the dialog is answered. `visto` is written through the captured pointer, so it must outlive
  // the dialog.
  Prueba::CuandoAparezca(QString::fromLatin1(nombre), [tecla, visto, boton](QWidget* w) {
    *visto = true;
    QWidget* destino = w;
    if (boton) {
      destino = Prueba::Hijo<QPushButton>(w, QString::fromLatin1(boton));
      destino->setFocus();
    } else if (QWidget* foco = QApplication::focusWidget(); foco && w->isAncestorOf(foco)) {
      // The focused widget counts only when it lies inside this window. With no focus, or focus
      // elsewhere, the key goes to the window itself.
      destino = foco;
    }
    QTest::keyClick(destino, tecla);
  });
}

// 1 is also what the test below gets from pressing Cancelar, so Esc and the button give the same
// answer.
TEST(EscapeDialogos, EscAnswersAQuestionAsCancelarDoes) {
  bool visto = false;
  PulsarCuandoAparezca("frmMsgBox_718", Qt::Key_Escape, &visto);
  EXPECT_EQ(MostrarMensaje(QStringLiteral("¿Seguir?"), QStringLiteral("Prueba"), kMensajePregunta),
            1);
  EXPECT_TRUE(visto);
}

// Return is tried on both buttons, giving 1 on Cancelar and 0 on Aceptar. The key therefore has to
// follow the focus and cannot fall through to one default button.
TEST(EscapeDialogos, EnterOnAFocusedCancelarPressesCancelar) {
  bool visto = false;
  PulsarCuandoAparezca("frmMsgBox_718", Qt::Key_Return, &visto, "cmdCancelar");
  EXPECT_EQ(MostrarMensaje(QStringLiteral("¿Seguir?"), QStringLiteral("Prueba"), kMensajePregunta),
            1);
  bool otra = false;
  PulsarCuandoAparezca("frmMsgBox_718", Qt::Key_Return, &otra, "cmdAceptar");
  EXPECT_EQ(MostrarMensaje(QStringLiteral("¿Seguir?"), QStringLiteral("Prueba"), kMensajePregunta),
            0);
  EXPECT_TRUE(visto && otra);
}

TEST(EscapeDialogos, EscCancelsTheFileChoice) {
  // Cleared first, so that finding it true after exec() can only come from this dialog.
  objSelFichero().cancelar = false;
  bool visto = false;
  PulsarCuandoAparezca("frmSelFichero_718", Qt::Key_Escape, &visto);
  frmSelFichero_718 eleccion;
  EXPECT_EQ(eleccion.exec(), QDialog::Rejected);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(objSelFichero().cancelar);
}

TEST(EscapeDialogos, EscClosesTheAboutAndTheErrorWindow) {
  bool acerca = false;
  PulsarCuandoAparezca("frmAbout_718", Qt::Key_Escape, &acerca);
  frmAbout_718 ventana(nullptr);
  // exec() returns only once the window has closed, so a key that did nothing would leave the test
  // waiting here instead of failing an expectation.
  ventana.exec();
  EXPECT_TRUE(acerca);
  bool error = false;
  PulsarCuandoAparezca("frmGestErrores_718", Qt::Key_Escape, &error);
  GestionarError(QStringLiteral("frmPrueba"), QStringLiteral("frmPrueba.Prueba"),
                 QStringLiteral("fallo de prueba"));
  EXPECT_TRUE(error);
}

}  // namespace
