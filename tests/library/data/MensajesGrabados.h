#pragma once
// Records the library's critical messages, in place of the program's message
// box, while it lives.

#include <QString>

#include <vector>

#include "library/data/Mensajes.h"

namespace Prueba {

class MensajesGrabados {
 public:
  MensajesGrabados()
      : anterior_(
            Kendrum::InstalarMensajeCritico([this](const QString& texto, const QString& titulo) {
              textos.push_back(texto);
              titulos.push_back(titulo);
            })) {}
  ~MensajesGrabados() { Kendrum::InstalarMensajeCritico(std::move(anterior_)); }
  MensajesGrabados(const MensajesGrabados&) = delete;
  MensajesGrabados& operator=(const MensajesGrabados&) = delete;

  std::vector<QString> textos;
  std::vector<QString> titulos;

 private:
  Kendrum::GanchoMensaje anterior_;
};

}  // namespace Prueba
