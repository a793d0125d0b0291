#pragma once
// Where the detail listing reads its lines. The lines come section after
// section as the request asks for them; the walk of a section lists the first
// run of lines with its key: a line of another section ends it once a line of
// its own was listed, and is passed over before that.

#include <QString>

#include <functional>

#include "library/data/Valor.h"
#include "library/store/LectorLineasDetalle.h"

class LineasListado {
 public:
  using Listar = std::function<void(const Kendrum::LineaDetalle& linea)>;

  virtual ~LineasListado() = default;
  // Calls `listar` with each line of the section `clave`, in order.
  virtual void RecorrerSeccion(const QString& clave, const Listar& listar) = 0;
};

// The lines of a LineasDetalle array (0 To 8, 0 To m), held whole.
class LineasEnMatriz final : public LineasListado {
 public:
  explicit LineasEnMatriz(const Kendrum::Matriz& lineas) : lineas_(lineas) {}
  void RecorrerSeccion(const QString& clave, const Listar& listar) override;

 private:
  const Kendrum::Matriz& lineas_;
};
