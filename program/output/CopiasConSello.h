#pragma once
// The stamped copy of a validated record file for a CD or DVD: every line
// cleaned of the characters a record may not hold (the record keeps its
// length and its fields their places), and the declarant record ending in
// "718". The copy is written under a temporary name and put in place only
// when complete, so a failed copy leaves no part of a file behind.

#include <QString>

#include <cstdint>
#include <functional>

// The CD/DVD copy is offered only for files too big for telematic
// submission: more than 23,997 lines, the declarant record included.
inline bool OfrecerCopiaDVD(int32_t lineas) { return lineas > 23997; }

// The file the copies read: "tmp.txt" in `carpeta` when the validated file
// was converted from the state layout (`estatal`), the chosen file when not.
QString FuenteCopias(const QString& rutaElegida, bool estatal, const QString& carpeta);

// False when `destino` is the copy's own source or the converted "tmp.txt"
// in `carpeta`: writing there would destroy what is being copied.
bool DestinoAdmitido(const QString& destino, const QString& fuente, const QString& carpeta);

struct AvisosCopia {
  // Before the first line: the lines of the source.
  std::function<void(int32_t total)> alEmpezar;
  // Every 100 lines, starting before the first one, then once with the whole
  // total when the copy is complete.
  std::function<void(int32_t pasos)> alAvanzar;
};

// Copies `fuente` to `destino`. A destination that is not admitted, a source
// that cannot be read or a destination that cannot be written is a fault
// that names the file; nothing is written then.
void CopiarFicheroConSelloParaDVD(const QString& fuente, const QString& destino,
                                  const QString& carpeta, const AvisosCopia& avisos = {});
