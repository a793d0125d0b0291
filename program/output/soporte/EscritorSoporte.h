#pragma once
// The submission files of a return (FicheroEnvio): one file for a CD or DVD,
// or telematic files of at most 7,999 declared records each. The rows come
// one at a time from the library's row reader, in key order, so memory does
// not grow with the return. Each file is written to a temporary name and
// renamed when complete: a fault (a value wider than its field, a full disk,
// a folder without write permission) leaves no partial file, and the parts
// already complete stay. Every record is written in place in the file's
// buffer as its 500 Windows-1252 bytes (a character outside the code page is
// one "?", so no record is ever longer or shorter), with CR LF.
//
// The paths come from the caller (the file choice); the faults reach it with
// a message in the interface language that names the file.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "program/output/soporte/RegistrosEnvio.h"

// Declared records of one telematic file.
inline constexpr int32_t kRegistrosPorFichero = 7999;

// The return being written, as the current return holds it.
struct DeclaracionEnvio {
  int32_t CodDecla = 0;  // key CSCI of the return
  int32_t SECDECI = 0;   // the return's sequence number, two digits
  QString Complementaria;
  QString Sustitutiva;
  int32_t DeclAnterior = 0;
};

// What the writer tells while it writes: the path of each file as it begins,
// and the lines written since the last report (a progress window advances by
// them; reported in batches so that the window does not slow the writing).
struct SeguimientoEscritura {
  std::function<void(const QString& ruta)> alEmpezarFichero;
  std::function<void(int32_t lineas)> alAvanzar;
};

// The number of telematic files for `registros` declared records.
int32_t NumeroFicherosTelematicos(int32_t registros);

// One file of a telematic submission: its path, and the marks its declarant
// record carries (the count and totals are added as it is written).
struct ParteEnvio {
  QString ruta;
  DatosFichero marcas;
};

// The files of the telematic submission `ruta` of the return `declaracion`
// with `registros` declared records, in the order they are written, each
// taking at most 7,999 of them: the one file `ruta`, or, above 7,999, the
// parts "_00", "_01" ... of it, each part after the first a complementary
// return of the return itself. Each file's sequence is the return's two
// digits and then the part's two, so more than 99 parts is a fault (number 6)
// naming the count.
std::vector<ParteEnvio> PlanEnvio(const DeclaracionEnvio& declaracion, const QString& ruta,
                                  int32_t registros);

// The whole return in the one file `ruta`, its sequence the return's own.
void GrabarDeclaracionesParaEnvioFicheroUnico(const DatosEnvio& envio,
                                              const DeclaracionEnvio& declaracion,
                                              const QString& ruta,
                                              const SeguimientoEscritura& seguimiento = {});

// The telematic file `ruta`, or, above 7,999 records, the parts "_00", "_01"
// ... of it, each part after the first a complementary return of the return
// itself. `confirmarPartes` is asked with the number of files before a split;
// when it declines, nothing is written and the answer is false. More than 99
// parts is a fault, before anything is written.
bool GrabarDeclaracionesParaEnvioFicheroTelematico(
    const DatosEnvio& envio, const DeclaracionEnvio& declaracion, const QString& ruta,
    const std::function<bool(int32_t ficheros)>& confirmarPartes,
    const SeguimientoEscritura& seguimiento = {});
