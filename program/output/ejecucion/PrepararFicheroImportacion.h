#pragma once
// Record files come in two layouts: one 500-character record per line, or
// the state layout, whose records arrive run together in one long first
// line. Before a run the chosen file is prepared: a state-layout file is cut
// into 500-character lines in "tmp.txt", which the run and the stamped copies
// then read. A UTF-8 file is cut by its characters (LectorRegistros);
// "tmp.txt" is always Windows-1252. The copy lives in a folder of the run's
// own (CarpetaConversion) and goes when the run ends.

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

class cImportacion;

// The converted copy of a state-layout file.
inline const QString kArchivoConvertido = QStringLiteral("tmp.txt");

// The folder of one run's converted copy: a new folder in the system's
// temporary folder, or, when none can be made there, `carpeta` (the folder
// of the error file). The copy goes with this object, so that a run leaves
// none behind and never fills the program's folder.
class CarpetaConversion {
 public:
  explicit CarpetaConversion(QString carpeta);
  ~CarpetaConversion();
  CarpetaConversion(const CarpetaConversion&) = delete;
  CarpetaConversion& operator=(const CarpetaConversion&) = delete;

  QString Ruta() const;

 private:
  // Null or not valid when the system's folder could not be used.
  std::unique_ptr<QTemporaryDir> temporal_;
  QString carpeta_;
};

// The path the run must read: "tmp.txt" in `carpeta` when the chosen file
// was converted, the chosen path when not, and the empty text when no file
// exists there (the run state then stays as it was). Sets `estado.Estatal` to
// whether the file was converted. A file that is not text (FicheroTexto),
// that cannot be read or whose copy cannot be written is a fault; nothing is
// written for a file that is not text.
QString PrepararFicheroImportacion(const QString& rutaElegida, cImportacion& estado,
                                   const QString& carpeta);

// The number of lines of a record file, or with `soloRegistros` of those
// that begin with a record type "1" or "2" (after the byte-order mark of a
// UTF-8 file); a last line without a line end counts.
int32_t ContarLineas(const QString& ruta, bool soloRegistros = false);
