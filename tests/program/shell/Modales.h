#pragma once
// Answering the windows a test opens modally: the action runs once the
// window of that name is on screen, from inside the window's own event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace Prueba {

// Runs `accion` on the first visible top-level window named `nombre`. After
// five seconds without it the test fails and the modal window on top is
// closed, so that a missing window never hangs the run.
inline void CuandoAparezca(const QString& nombre, std::function<void(QWidget*)> accion) {
  auto* reloj = new QTimer(qApp);
  auto intentos = std::make_shared<int>(0);
  reloj->setInterval(10);
  QObject::connect(reloj, &QTimer::timeout, [reloj, nombre, accion, intentos] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == nombre && w->isVisible()) {
        reloj->stop();
        reloj->deleteLater();
        accion(w);
        return;
      }
    }
    if (++*intentos > 500) {
      reloj->stop();
      reloj->deleteLater();
      ADD_FAILURE() << "window " << nombre.toStdString() << " never appeared";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  reloj->start();
}

// A child of `ventana` by object name; the test fails when there is none.
template <class T>
T* Hijo(QWidget* ventana, const QString& nombre) {
  T* hijo = ventana->findChild<T*>(nombre);
  EXPECT_NE(hijo, nullptr) << nombre.toStdString();
  return hijo;
}

}  // namespace Prueba
