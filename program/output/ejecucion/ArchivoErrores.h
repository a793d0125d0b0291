#pragma once
// The error file of an import or validation run, "ErrImp718.txt": one line
// for each fault the library found in an input line. It is emptied when the
// run opens it and put in place when the run ends, also when the run ends in
// a fault, so it always holds the faults of one whole run (or of the run
// before, when the disk refused the new one).

#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "library/data/Valor.h"

class ArchivoErrores {
 public:
  static inline const QString kNombre = QStringLiteral("ErrImp718.txt");

  // Opens the file in `carpeta`. `estatal`: the run reads a file converted
  // from the state layout, whose line numbers count its 500-character
  // records. `baseIdioma` and `nifDeclarante` give the fault messages.
  ArchivoErrores(const QString& carpeta, bool estatal, int32_t baseIdioma, QString nifDeclarante);
  ArchivoErrores(const ArchivoErrores&) = delete;
  ArchivoErrores& operator=(const ArchivoErrores&) = delete;

  // Writes one line per fault column of `errores` (ErroresImportacion); for a
  // converted file the explanation block goes first, once per run.
  void EscribirErrores(const Kendrum::Matriz& errores, int32_t numeroLinea,
                       const QString& extra = {});
  // Puts the complete file in place.
  void Cerrar();

 private:
  void Escribir(const QString& linea);

  QSaveFile archivo_;
  bool estatal_;
  int32_t baseIdioma_;
  QString nifDeclarante_;
  bool bloqueEscrito_ = false;
};

// One fault line: the prefix in the interface language, the line number, the
// extra text and the quoted value and message, whose labels stay Spanish.
QString LineaError(int32_t baseIdioma, int32_t numeroLinea, const QString& extra,
                   const QString& valor, const QString& descripcion);
// The lines that explain, ahead of the faults of a converted file, that its
// line numbers count the state-layout file's 500-character records.
QStringList BloqueFicherosEstatales(int32_t baseIdioma);
