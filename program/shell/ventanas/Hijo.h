#pragma once
// A window's control found by its name, for a control the window did not
// keep when it made it: a name built at run time, a row of a table the
// window shares. A name that no control of the window of the asked kind
// bears is fault 730 (control not found), naming the control and the
// window, so that a renamed control fails as a fault the user is shown and
// logged, never as a null pointer.

#include <QObject>
#include <QString>

inline constexpr long FalloControlNoEncontrado = 730;

// Raises fault 730 for the control `nombre` of the kind `clase` that
// `ventana` lacks.
[[noreturn]] void LanzarFalloControl(const QObject* ventana, const QString& nombre,
                                     const char* clase);

template <class T>
T* Hijo(const QObject* ventana, const QString& nombre) {
  if (T* control = ventana->findChild<T*>(nombre)) return control;
  LanzarFalloControl(ventana, nombre, T::staticMetaObject.className());
}

template <class T>
T* Hijo(const QObject* ventana, const char* nombre) {
  return Hijo<T>(ventana, QString::fromLatin1(nombre));
}
