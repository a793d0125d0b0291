#pragma once
// A table of widget factories by name, not case-sensitive, behind the
// registry of windows.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class TablaFabricas {
 public:
  using Fabrica = std::function<QWidget*(QWidget* padre)>;

  // `clase` names what the table holds in the fault text ("el control").
  explicit TablaFabricas(const char* clase) : clase_(clase) {}

  void Registrar(const QString& nombre, Fabrica fabrica);
  bool Existe(const QString& nombre) const;
  // Every name registered, in lower case, in order.
  QStringList Nombres() const;

  // A new widget of the factory registered under `nombre`, child of `padre`,
  // with `nombreObjeto` as its object name. Fault 429 when nothing is
  // registered under that name.
  QWidget* Crear(const QString& nombre, const QString& nombreObjeto, QWidget* padre) const;

 private:
  const char* clase_;
  QHash<QString, Fabrica> fabricas_;
};
