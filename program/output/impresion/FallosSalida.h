#pragma once
// The faults of the printed documents and the detail file, worded in the
// interface language and naming the printer or the file.

#include <QString>

class QPrinter;

// Fault 482: the print job cannot start on `impresora` (no printer, or an
// output file that cannot be written).
[[noreturn]] void LanzarFalloImpresora(const QPrinter& impresora);

// Fault 75: the file `ruta` cannot be written; `causa` is the system's reason.
[[noreturn]] void LanzarFalloFichero(const QString& ruta, const QString& causa);
