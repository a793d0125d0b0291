#pragma once
// The log file of a run-time fault: its name, its text and a write that never
// follows a link planted under that name in the shared temporary folder.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// "Error" + "yy-mm-dd hh-mm-ss" + ".log", e.g. "Error24-12-31 09-05-07.log".
QString NombreRegistroError(const QDateTime& momento);

// The eleven lines of the log, each ended by CR LF, in Windows-1252.
QByteArray TextoRegistroError(const QString& formulario, const QString& evento,
                              const QString& descripcion, const QDateTime& momento,
                              const QString& ejecutable, const QString& maquina);

// Writes `contenido` into a new file of a fresh name beside `ruta` and renames
// it to `ruta`. The rename replaces whatever entry holds that name (a link
// included) instead of writing through it, and a failed write leaves the old
// entry alone. False when the file could not be written or renamed.
bool EscribirArchivoNuevo(const QString& ruta, const QByteArray& contenido);
