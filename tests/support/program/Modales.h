#pragma once
// Answering the windows a test opens modally: the action runs once the
// window of that name is on screen, from inside the window's own event loop.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/Plazos.h"

namespace Prueba {

// Fails the test and closes any modal window left unanswered for eight
// seconds (scaled by Plazo), so that a window the test did not expect never
// hangs the run.
inline void VigilarModales() {
  static QTimer* vigilante = nullptr;
  if (vigilante) return;
  vigilante = new QTimer(qApp);
  constexpr int kIntervaloMs = 100;
  vigilante->setInterval(kIntervaloMs);
  auto visto = std::make_shared<std::pair<QWidget*, int>>(nullptr, 0);
  QObject::connect(vigilante, &QTimer::timeout, [visto] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != visto->first) {
      *visto = {modal, 0};
      return;
    }
    if (modal && ++visto->second > Plazo(8000) / kIntervaloMs) {
      ADD_FAILURE() << "unanswered window " << modal->objectName().toStdString();
      visto->second = 0;
      modal->close();
    }
  });
  vigilante->start();
}

// Runs `accion` on the first visible top-level window named `nombre` once it
// is the active window: a user answers a window when it has the keyboard,
// and a key sent before the window system has moved the keyboard there goes
// to the window that still holds it. After five seconds (scaled by Plazo)
// without it the test fails and the modal window on top is closed, so that a
// missing window never hangs the run.
inline void CuandoAparezca(const QString& nombre, std::function<void(QWidget*)> accion) {
  VigilarModales();
  auto* reloj = new QTimer(qApp);
  auto intentos = std::make_shared<int>(0);
  constexpr int kIntervaloMs = 10;
  reloj->setInterval(kIntervaloMs);
  QObject::connect(reloj, &QTimer::timeout, [reloj, nombre, accion, intentos] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // A message box shown without a modal loop is a please-wait note: it
      // takes no answer and closes by itself, so the box awaited is another.
      if (w->objectName() == QLatin1String("frmMsgBox_718") && !w->isModal()) continue;
      if (w->objectName() == nombre && w->isVisible() && w->isActiveWindow()) {
        reloj->stop();
        reloj->deleteLater();
        accion(w);
        return;
      }
    }
    if (++*intentos > Plazo(5000) / kIntervaloMs) {
      reloj->stop();
      reloj->deleteLater();
      ADD_FAILURE() << "window " << nombre.toStdString() << " never appeared as the active one";
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  reloj->start();
}

// Chooses in the next pop-up list the line showing `texto`, with Enter.
inline void ElegirEnLista(const QString& texto) {
  CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [texto](QWidget* w) {
    auto* lista = w->findChild<QTreeWidget*>();
    const auto lineas = lista->findItems(texto, Qt::MatchFixedString);
    ASSERT_FALSE(lineas.isEmpty()) << texto.toStdString();
    lista->setCurrentItem(lineas.first());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(lista, &enter);
  });
}

// A child of `ventana` by object name; the test fails when there is none.
template <class T>
T* Hijo(QWidget* ventana, const QString& nombre) {
  T* hijo = ventana->findChild<T*>(nombre);
  EXPECT_NE(hijo, nullptr) << nombre.toStdString();
  return hijo;
}

}  // namespace Prueba
