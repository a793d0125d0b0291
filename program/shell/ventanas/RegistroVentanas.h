#pragma once
// Creation of the program's windows by their names ("frmDeclaraciones_718"):
// a lower layer of the program opens a window of a higher one this way, never
// by including its header. Each window class registers itself once, with
// VERTALO_REGISTRAR_VENTANA in its own source file.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class RegistroVentanas {
 public:
  using Fabrica = std::function<QWidget*(QWidget* padre)>;

  static bool Registrar(const QString& nombre, Fabrica fabrica);

  // A new window of the class registered under `nombre` (not case-sensitive),
  // child of `padre` (none for a top-level window), its object name `nombre`
  // as registered. Fault 429 when no window has that name.
  static QWidget* Crear(const QString& nombre, QWidget* padre = nullptr);

  static bool Existe(const QString& nombre);
  // The names of every window registered, as registered, in order: what a
  // check of all windows walks.
  static QStringList Registradas();
};

#define VERTALO_REGISTRAR_VENTANA_CONCAT2(a, b) a##b
#define VERTALO_REGISTRAR_VENTANA_CONCAT(a, b) VERTALO_REGISTRAR_VENTANA_CONCAT2(a, b)
// Registers the window class `Clase` under `nombre` at load time.
#define VERTALO_REGISTRAR_VENTANA(Clase, nombre)                                                \
  namespace {                                                                                   \
  const bool VERTALO_REGISTRAR_VENTANA_CONCAT(ventanaRegistrada_, __LINE__) =                   \
      RegistroVentanas::Registrar(QStringLiteral(nombre),                                       \
                                  [](QWidget* padre) -> QWidget* { return new Clase(padre); }); \
  }
