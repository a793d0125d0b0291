#pragma once
// The detail lines of a return read from the library as the listing lists
// them, section by section, so that a listing of any size holds one line at
// a time.

#include <cstdint>
#include <functional>

#include "library/data/Valor.h"
#include "program/output/impresion/LineasListado.h"

class LineasEnFlujo final : public LineasListado {
 public:
  // The lines of `peticion` (BufferPeticionDetalles) for return `codDecla`,
  // in the file form when `fichero`. `alAvanzar` hears, now and then, how
  // many lines were listed since it last heard.
  LineasEnFlujo(int32_t codDecla, const Kendrum::Valor& peticion, bool fichero,
                std::function<void(int32_t lineas)> alAvanzar = {});
  LineasEnFlujo(const LineasEnFlujo&) = delete;
  LineasEnFlujo& operator=(const LineasEnFlujo&) = delete;

  void RecorrerSeccion(const QString& clave, const Listar& listar) override;

 private:
  void Avisar();

  int32_t codDecla_;
  const Kendrum::Valor& peticion_;
  bool fichero_;
  std::function<void(int32_t)> alAvanzar_;
  int32_t pendientes_ = 0;
};
