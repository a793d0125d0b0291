#pragma once
// The preferences start-up reads (the address of the version service, the
// language and the update-at-start flag), read on the thread that checks the
// user database and taken into the shared state on the interface thread.

#include <QString>

#include <cstdint>
#include <optional>

#include "library/data/Fallo.h"

struct PreferenciasInicio {
  QString urlAct;
  // Set when the reference database holds no address that reads as text.
  std::optional<Kendrum::Fallo> falloUrlAct;
  QString idioma = QStringLiteral("C");
  int16_t actOnline = 0;
};

// Reads the three through the library on the calling thread, each value that
// cannot be read as its type taken as its default (LecturaPreferencia.h), and
// writes the language back when it could be read, as reading it always has.
PreferenciasInicio LeerPreferenciasInicio();

// Takes them into objActOnline() and objGeneral(), which sets BaseIdioma and
// Qt's own texts; on the interface thread.
void AplicarPreferencias(const PreferenciasInicio& preferencias);
