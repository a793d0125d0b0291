#pragma once
// Fetching a web address into a file, for answers that come from outside the
// program and so are bounded in time and in size.

#include <QString>

#include <cstdint>

// Downloads `direccion` (http or https only) into `ruta`, waiting at most
// `plazoMs` milliseconds for the whole answer, and refusing an answer larger
// than `maximo` bytes. Window events keep running meanwhile. The file is
// written only when the whole answer arrived without error; a failed
// download leaves whatever was at `ruta` untouched. True when written.
bool DescargarAArchivo(const QString& direccion, const QString& ruta, int32_t plazoMs,
                       int64_t maximo);

// Whether `direccion` is a complete http or https address: the only kind of
// address from outside data that the program downloads or opens.
bool EsDireccionWeb(const QString& direccion);
