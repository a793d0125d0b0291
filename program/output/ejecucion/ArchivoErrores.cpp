/*
 * Turns the faults of each input line into text and writes them through a QSaveFile, in
 * Windows-1252 with CRLF line ends. The constructor opens the file, EscribirErrores adds to it and
 * Cerrar commits it; without that last call QSaveFile discards what was written and the former
 * file stays.
 */
#include "program/output/ejecucion/ArchivoErrores.h"

#include <QDir>

#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/DescripcionError.h"

ArchivoErrores::ArchivoErrores(const QString& carpeta, bool estatal, int32_t baseIdioma,
                               QString nifDeclarante)
    : archivo_(QDir(carpeta).filePath(kNombre)),
      estatal_(estatal),
      baseIdioma_(baseIdioma),
      nifDeclarante_(std::move(nifDeclarante)) {
  AbrirParaEscribir(archivo_);
}

void ArchivoErrores::EscribirErrores(const Kendrum::Matriz& errores, int32_t numeroLinea,
                                     const QString& extra) {
  // Written on the first call, even one without faults.
  if (estatal_ && !bloqueEscrito_) {
    for (const QString& linea : BloqueFicherosEstatales(baseIdioma_)) Escribir(linea);
    bloqueEscrito_ = true;
  }
  // Each column is one fault: row 0 holds its number, row 1 the value at fault.
  for (int k = errores.LBound(2); k <= errores.UBound(2); ++k) {
    const QString descripcion =
        DescripcionError(errores(0, k).Entero16(), baseIdioma_, nifDeclarante_);
    Escribir(LineaError(baseIdioma_, numeroLinea, extra, errores(1, k).Texto(), descripcion));
  }
}

void ArchivoErrores::Cerrar() { Confirmar(archivo_); }

void ArchivoErrores::Escribir(const QString& linea) {
  ::Escribir(archivo_, AWindows1252(linea) + "\r\n");
}

QString LineaError(int32_t baseIdioma, int32_t numeroLinea, const QString& extra,
                   const QString& valor, const QString& descripcion) {
  // Both prefixes are 11 characters long, so the line numbers start in the same column.
  const QString prefijo =
      baseIdioma == 0 ? QStringLiteral("Linea  --- ") : QStringLiteral("Lerroa --- ");
  return prefijo + QString::number(numeroLinea) + extra + QStringLiteral(" --- \" valor = \"") +
         valor + QStringLiteral("\" - Descripción = \"") + descripcion + u'"';
}

QStringList BloqueFicherosEstatales(int32_t baseIdioma) {
  // Eight lines in all: a space, texts 401 to 405 offset by the language base, 150 asterisks and
  // an empty line.
  QStringList lineas{QStringLiteral(" ")};
  for (int id = 401; id <= 405; ++id) lineas << TablaCadenas::Texto(baseIdioma + id);
  lineas << QString(150, u'*') << QString();
  return lineas;
}
