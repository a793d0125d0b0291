#pragma once
// Record files come in two layouts: one 500-character record per line, or
// the state layout, whose records arrive run together in one long first
// line. Before a run the chosen file is prepared: a state-layout file is cut
// into 500-character lines in "tmp.txt", which the run then reads and the
// user can look at. A UTF-8 file is cut by its characters (LectorRegistros);
// "tmp.txt" is always Windows-1252.

#include <QString>

#include <cstdint>

class cImportacion;

// The converted copy of a state-layout file, in the folder of the runs' files.
inline const QString kArchivoConvertido = QStringLiteral("tmp.txt");

// The path the run must read: "tmp.txt" in `carpeta` when the chosen file
// was converted, the chosen path when not, and the empty text when no file
// exists there (the run state then stays as it was). Sets `estado.Estatal` to
// whether the file was converted. A file that cannot be read or written is a
// fault.
QString PrepararFicheroImportacion(const QString& rutaElegida, cImportacion& estado,
                                   const QString& carpeta);

// The number of lines of a record file, or with `soloRegistros` of those
// that begin with a record type "1" or "2" (after the byte-order mark of a
// UTF-8 file); a last line without a line end counts.
int32_t ContarLineas(const QString& ruta, bool soloRegistros = false);
