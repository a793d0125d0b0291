#pragma once
// A file the user asked for that cannot be written (a full disk, a read-only
// or missing folder, a folder without permission, a file larger than the
// disk takes) is the user's to mend, not a fault of the program. Every
// writer (submission files, stamped copies, the detail and error files, the
// converted record file, PDFs, backups) tells it the same way: one message in
// the interface language that names the file, says why and what to do, and
// whether an earlier file of that name was kept. It travels as the fault
// kFalloGrabarFichero, which the event handlers show in the program's message
// box; it never opens the error window and never goes to the fault log.

#include <QFileDevice>
#include <QString>

#include <cstdint>

#include "library/data/Fallo.h"

// "Error saving to file": the fault of a file that could not be written.
inline constexpr long kFalloGrabarFichero = 31036;

enum class MotivoEscritura {
  SinEspacio,
  SoloLectura,
  SinPermiso,
  CarpetaInexistente,
  DemasiadoGrande,
  Desconocido,
};

// Why writing `ruta` failed, from the system's error number `numero` (errno
// of the failed call) and Qt's `error`; where they tell nothing, from the
// folder as it stands. A missing folder is always that.
MotivoEscritura MotivoFalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero);

// The one message for a failed write of `ruta`, in the language of
// `baseIdioma` (0 Spanish, 10000 Basque): the file, the reason and what to
// do, and, when a file of that name is there, that it was not changed.
QString MensajeFalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero,
                              int32_t baseIdioma);
QString MensajeFalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero);

// The fault kFalloGrabarFichero whose description is that message.
Kendrum::Fallo FalloEscritura(const QString& ruta, QFileDevice::FileError error, int numero);

// Raises it for `archivo`, which failed to open, write or commit; `numero`
// is errno read right after the failed call.
[[noreturn]] void LanzarFalloEscritura(const QString& ruta, const QFileDevice& archivo, int numero);

bool EsFalloEscritura(const Kendrum::Fallo& fallo);

// The title of the message that tells a file not written.
QString TituloFalloEscritura();
