/*
 * Keeps the hook in a function-local static, built on first use, so that it can be installed or
 * called even while other globals are being constructed.
 */
#include "library/data/Mensajes.h"

#include <cstdio>

namespace Kendrum {

namespace {

GanchoMensaje& Gancho() {
  static GanchoMensaje gancho;
  return gancho;
}

}  // namespace

void MostrarMensajeCritico(const QString& texto, const QString& titulo) {
  if (const GanchoMensaje& gancho = Gancho()) {
    gancho(texto, titulo);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", titulo.toLocal8Bit().constData(),
               texto.toLocal8Bit().constData());
}

GanchoMensaje InstalarMensajeCritico(GanchoMensaje gancho) {
  // std::move leaves the old hook's content unspecified until the next line assigns it.
  GanchoMensaje anterior = std::move(Gancho());
  Gancho() = std::move(gancho);
  return anterior;
}

}  // namespace Kendrum
