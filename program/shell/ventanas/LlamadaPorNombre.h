#pragma once
// Calling a member of a window or control by its name, as a lower layer calls
// back a window it does not know (the owner's SelValorLista, the validation
// window's HabilitarDVD). The member is a slot or a Q_INVOKABLE of the
// object's class; the call runs at once, on this thread. Every name called
// so is checked against its target by test_NombresPorCadena.

#include <QMetaType>
#include <QObject>
#include <QString>

#include "library/data/Fallo.h"

namespace LlamadaPorNombre {

// Object doesn't support this property or method.
inline constexpr long FalloMiembro = 438;

[[noreturn]] void SinMiembro(const QObject* objeto, const char* miembro);

template <typename T>
QGenericArgument Argumento(const T& valor) {
  return QGenericArgument(QMetaType::fromType<T>().name(), &valor);
}

}  // namespace LlamadaPorNombre

// Calls `miembro(args...)` on `objeto`. Fault 438 when the object is null or
// has no member of that name taking those arguments.
template <typename... Args>
void LlamarPorNombre(QObject* objeto, const char* miembro, const Args&... args) {
  if (!objeto || !QMetaObject::invokeMethod(objeto, miembro, Qt::DirectConnection,
                                            LlamadaPorNombre::Argumento(args)...))
    LlamadaPorNombre::SinMiembro(objeto, miembro);
}

// The same for a member that answers a value of type R.
template <typename R, typename... Args>
R LlamarPorNombreConResultado(QObject* objeto, const char* miembro, const Args&... args) {
  R resultado{};
  if (!objeto || !QMetaObject::invokeMethod(
                     objeto, miembro, Qt::DirectConnection,
                     QGenericReturnArgument(QMetaType::fromType<R>().name(), &resultado),
                     LlamadaPorNombre::Argumento(args)...))
    LlamadaPorNombre::SinMiembro(objeto, miembro);
  return resultado;
}
