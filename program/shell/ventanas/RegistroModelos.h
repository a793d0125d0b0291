#pragma once
// The shared models of the higher program folders by their names
// ("objDeclarante", "objListaDeclaraciones"): the shell reads and writes
// their properties and calls their members by name, never by including their
// headers. Each folder registers the accessor of each of its models once, with
// VERTALO_REGISTRAR_MODELO, in the file that defines the accessor.

#include <QString>
#include <QVariant>

class QObject;

class RegistroModelos {
 public:
  using Acceso = QObject* (*)();

  static bool Registrar(const QString& nombre, Acceso acceso);

  // The one instance of the model registered under `nombre` (its accessor
  // creates it on first use). Fault 429 when no model has that name.
  static QObject* Obtener(const QString& nombre);
};

// A declared property of a model, read or written by its name. Fault 438 when
// the model declares no property of that name, or the value does not fit it.
QVariant LeerPropiedad(const QObject* modelo, const char* propiedad);
void EscribirPropiedad(QObject* modelo, const char* propiedad, const QVariant& valor);

#define VERTALO_REGISTRAR_MODELO_CONCAT2(a, b) a##b
#define VERTALO_REGISTRAR_MODELO_CONCAT(a, b) VERTALO_REGISTRAR_MODELO_CONCAT2(a, b)
// Registers the accessor `acceso` (a function returning the model's QObject)
// under `nombre` at load time.
#define VERTALO_REGISTRAR_MODELO(nombre, acceso)                            \
  namespace {                                                               \
  const bool VERTALO_REGISTRAR_MODELO_CONCAT(modeloRegistrado_, __LINE__) = \
      RegistroModelos::Registrar(QStringLiteral(nombre), acceso);           \
  }
