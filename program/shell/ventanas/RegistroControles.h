#pragma once
// Creation of the program's user controls by name ("Vertalo.ctrDatosPro"), as
// a window adds them at run time into one of its containers. Each control
// class registers itself once, with VERTALO_REGISTRAR_CONTROL in its own
// source file.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class RegistroControles {
 public:
  using Fabrica = std::function<QWidget*(QWidget* contenedor)>;

  static bool Registrar(const QString& identificador, Fabrica fabrica);

  // A new control of the class registered under `identificador` (not
  // case-sensitive), child of `contenedor` and named `nombre` (its object
  // name, by which the window finds it). Fault 429 when no class has that
  // identifier.
  static QWidget* Crear(const QString& identificador, const QString& nombre, QWidget* contenedor);

  static bool Existe(const QString& identificador);
  // The identifiers of every control registered, in lower case, in order.
  static QStringList Registrados();
};

#define VERTALO_REGISTRAR_CONCAT2(a, b) a##b
#define VERTALO_REGISTRAR_CONCAT(a, b) VERTALO_REGISTRAR_CONCAT2(a, b)
// Registers the user control class `Clase` under `identificador` at load time.
#define VERTALO_REGISTRAR_CONTROL(Clase, identificador)                  \
  namespace {                                                            \
  const bool VERTALO_REGISTRAR_CONCAT(controlRegistrado_, __LINE__) =    \
      RegistroControles::Registrar(QStringLiteral(identificador),        \
                                   [](QWidget* contenedor) -> QWidget* { \
                                     return new Clase(contenedor);       \
                                   });                                   \
  }
