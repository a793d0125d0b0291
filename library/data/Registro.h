#pragma once
// Creation of the library's public classes by name ("Kendrum.cDeclaraciones"),
// as the program does it: one object per operation, released at its end.

#include <QString>

#include <functional>
#include <memory>

#include "library/data/Fallo.h"

namespace Kendrum {

// Base of every class created by name.
class Objeto {
 public:
  virtual ~Objeto() = default;
};

class Registro {
 public:
  using Fabrica = std::function<std::unique_ptr<Objeto>()>;

  // Registers `nombre`; each public class registers itself once, with
  // KENDRUM_REGISTRAR in its own source file.
  static bool Registrar(const QString& nombre, Fabrica fabrica);

  // A new object of the class registered under `nombre`; fault 429 when no
  // class has that name.
  static std::unique_ptr<Objeto> Crear(const QString& nombre);

  // The same, as the class the caller expects; fault 13 when the name gives
  // an object of another class.
  template <class T>
  static std::unique_ptr<T> Crear(const QString& nombre) {
    std::unique_ptr<Objeto> o = Crear(nombre);
    if (!dynamic_cast<T*>(o.get())) LanzarFallo(FalloTipo, nombre);
    return std::unique_ptr<T>(dynamic_cast<T*>(o.release()));
  }

  static bool Existe(const QString& nombre);
};

}  // namespace Kendrum

#define KENDRUM_REGISTRAR_CONCAT2(a, b) a##b
#define KENDRUM_REGISTRAR_CONCAT(a, b) KENDRUM_REGISTRAR_CONCAT2(a, b)
// Registers class `Clase` under the name `nombre` at load time.
#define KENDRUM_REGISTRAR(Clase, nombre)                                                       \
  namespace {                                                                                  \
  const bool KENDRUM_REGISTRAR_CONCAT(registrado_, __LINE__) = ::Kendrum::Registro::Registrar( \
      QStringLiteral(nombre),                                                                  \
      [] { return std::unique_ptr<::Kendrum::Objeto>(std::make_unique<Clase>()); });           \
  }
