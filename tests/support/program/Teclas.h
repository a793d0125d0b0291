#pragma once
// Typing into widgets as a user does: the keys travel through the
// application, its key filters included, to the widget given (in a window
// the focused one), and a window is made the active one so that focus moves
// as on screen; and the button Esc presses in a working window.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include "program/shell/ventanas/TeclasTrabajo.h"

namespace Prueba {

// Shows `ventana` and makes it the active window.
inline void Activar(QWidget* ventana) {
  ventana->show();
  ventana->activateWindow();
  QApplication::setActiveWindow(ventana);
  QCoreApplication::processEvents();
}

// The user works in another application, then comes back to `ventana`:
// the program is inactive meanwhile, and no window of it has the keyboard.
// Coming back, the window system tells the program first that it is active
// again, then which of its windows is.
inline void OtraAplicacion(QWidget* ventana) {
  QApplication::setActiveWindow(nullptr);
  QEvent fuera(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(qApp, &fuera);
  QCoreApplication::processEvents();
  QEvent dentro(QEvent::ApplicationActivate);
  QCoreApplication::sendEvent(qApp, &dentro);
  Activar(ventana);
}

// One key with the character it types (empty for keys that type none).
inline void Pulsar(QWidget* destino, int tecla, const QString& texto = {}) {
  QKeyEvent baja(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &baja);
  QKeyEvent sube(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &sube);
}

inline void PulsarEnter(QWidget* destino) { Pulsar(destino, Qt::Key_Return, QStringLiteral("\r")); }

// Each character of `texto` typed into `destino`.
inline void Teclear(QWidget* destino, const QString& texto) {
  for (const QChar c : texto) Pulsar(destino, c.toUpper().unicode(), QString(c));
}

// The widget with the focus, as the user sees it.
inline QWidget* Foco() { return QApplication::focusWidget(); }

// The button Esc presses in the working window `ventana`; nullptr, and a
// failure, when the window answers no working keys.
inline QAbstractButton* BotonDeSalida(const QWidget* ventana) {
  const auto* teclas = ventana->findChild<TeclasTrabajo*>();
  EXPECT_NE(teclas, nullptr) << "the window answers no working keys";
  return teclas ? teclas->BotonDeSalida() : nullptr;
}

}  // namespace Prueba
