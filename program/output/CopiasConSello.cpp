/*
 * Copies a record file line by line, cleaning each line and stamping the first. The destination is
 * checked against the source before anything is opened, and the text gathers in a QSaveFile that
 * takes the destination's place only at the final commit.
 */
#include "program/output/CopiasConSello.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "library/data/Fallo.h"
#include "program/output/ArchivosEjecucion.h"
#include "program/output/PrepararFicheroImportacion.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Windows1252.h"
#include "program/shell/fallos/Relanzar.h"
#include "tressa/cMiscelaneos.h"

namespace {

constexpr long kFalloAccesoRuta = 75;  // path/file access error
constexpr int32_t kLineasPorAviso = 100;
// Shared by FuenteCopias and DestinoAdmitido, so the file read and the file protected stay the
// same one.
const QString kConvertido = QStringLiteral("tmp.txt");
const QString kSello = QStringLiteral("718");

// The path a file has or would have, links resolved where it exists.
QString RutaReal(const QString& ruta) {
  // The canonical path of a file that does not exist is empty, so two absent files would look
  // equal without the second branch.
  const QFileInfo info(ruta);
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

void Escribir(QSaveFile& salida, const QString& linea) {
  salida.write(AWindows1252(linea) + "\r\n");
}

}  // namespace

QString FuenteCopias(const QString& rutaElegida, bool estatal, const QString& carpeta) {
  return estatal ? QDir(carpeta).filePath(kConvertido) : rutaElegida;
}

bool DestinoAdmitido(const QString& destino, const QString& fuente, const QString& carpeta) {
  const QString real = RutaReal(destino);
  return real != RutaReal(fuente) && real != RutaReal(QDir(carpeta).filePath(kConvertido));
}

void CopiarFicheroConSelloParaDVD(const QString& fuente, const QString& destino,
                                  const QString& carpeta, const AvisosCopia& avisos) {
  if (!DestinoAdmitido(destino, fuente, carpeta))
    throw Kendrum::Fallo(kFalloAccesoRuta, kOrigenVertalo,
                         QStringLiteral("El fichero '%1' no puede ser el destino de su propia "
                                        "copia.")
                             .arg(QDir::toNativeSeparators(destino)));
  const UsoTressa<Tressa::cMiscelaneos> tressa;
  const QString blanco = QStringLiteral(" ");
  const int32_t total = ContarLineas(fuente);
  if (avisos.alEmpezar) avisos.alEmpezar(total);
  QFile entrada(fuente);
  AbrirParaLeer(entrada);
  QSaveFile salida(destino);
  AbrirParaEscribir(salida);
  // An empty source has no declarant line to stamp and gives an empty copy.
  if (!entrada.atEnd()) {
    const QString declarante = tressa->ValidarCaracErrEnImp(LeerLinea(entrada), blanco);
    // Characters 498 to 500 become the stamp, and anything beyond them is dropped.
    Escribir(salida, declarante.left(497) + kSello);
  }
  for (int32_t copiadas = 0; !entrada.atEnd(); ++copiadas) {
    // With 250 lines after the first, this reports at 0, 100 and 200.
    if (copiadas % kLineasPorAviso == 0 && avisos.alAvanzar) avisos.alAvanzar(kLineasPorAviso);
    Escribir(salida, tressa->ValidarCaracErrEnImp(LeerLinea(entrada), blanco));
  }
  Confirmar(salida);
  // Comes after the commit, so completion is not announced for a copy that is not yet in place.
  if (avisos.alAvanzar) avisos.alAvanzar(total);
}
