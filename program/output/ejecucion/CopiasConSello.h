#pragma once
// The stamped copies of a validated record file: one file for a CD or DVD,
// or telematic part files of at most 7,999 declared records each. Every line
// is cleaned of the characters a record may not hold (the record keeps its
// length and its fields their places), and every declarant record ends in
// "718". The files are written under temporary names and put in place only
// when complete, so a failed copy leaves no part of a file behind.

#include <QString>

#include <cstdint>
#include <functional>

class TotalesCalculados;

// The CD/DVD copy is offered only for files too big for telematic
// submission: more than 23,997 lines, the declarant record included.
inline bool OfrecerCopiaDVD(int32_t lineas) { return lineas > 23997; }

// The number of telematic parts the copy of a file of `lineas` lines (its
// declarant record included) is written as: one for every 7,999 lines after
// the declarant record, and at least one.
int16_t PartesTelematicas(int32_t lineas);

// The file the copies read: "tmp.txt" in `carpeta` when the validated file
// was converted from the state layout (`estatal`), the chosen file when not.
QString FuenteCopias(const QString& rutaElegida, bool estatal, const QString& carpeta);

// False when `destino` is the validated file or the converted "tmp.txt" in
// `carpeta`: writing there would destroy what is being copied, or the file
// the user chose.
bool DestinoAdmitido(const QString& destino, const QString& rutaElegida, const QString& carpeta);

struct AvisosCopia {
  // Before the first line: the lines of the source.
  std::function<void(int32_t total)> alEmpezar;
  // Every 100 lines, starting before the first one, then once with the whole
  // total when the copy is complete.
  std::function<void(int32_t pasos)> alAvanzar;
};

// Copies the validated file `rutaElegida` (its converted form when
// `estatal`, see FuenteCopias) to `destino`. A destination that is not admitted, a source
// that cannot be read or a destination that cannot be written is a fault
// that names the file; nothing is written then.
void CopiarFicheroConSelloParaDVD(const QString& rutaElegida, bool estatal, const QString& destino,
                                  const QString& carpeta, const AvisosCopia& avisos = {});

// Copies the validated file as telematic parts: part k (from 1) goes to
// `nombreParte(k)`, begins with the file's declarant record rebuilt for the
// part and holds the next 7,999 lines; countries "EL" are written "GR". The
// parts' counts and totals come from the validation run's `totales`. The
// same faults as the CD/DVD copy, also for a part's name; no part is put in
// place unless all are complete.
void CopiarFicheroConSelloParaTEL(const QString& rutaElegida, bool estatal,
                                  const std::function<QString(int16_t parte)>& nombreParte,
                                  const TotalesCalculados& totales, const QString& carpeta);

// The declarant record of part `parte`: the return's number ends in the
// part's number; a later part is a complementary return of the first; the
// count and the three totals are the part's own.
QString RehacerCabeceraParte(const QString& declarante, int16_t parte,
                             const TotalesCalculados& totales);
