#include "program/output/impresion/FallosSalida.h"

#include <QDir>
#include <QPrinter>

#include "library/data/Fallo.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr long kFalloImpresora = 482;
constexpr long kFalloAccesoArchivo = 75;

// The string table holds the texts the windows were designed with; these
// two fault texts are the program's own additions, so they live here.
QString EnIdioma(const char* castellano, const char* euskera) {
  return QString::fromUtf8(BaseIdioma == 0 ? castellano : euskera);
}

}  // namespace

void LanzarFalloImpresora(const QPrinter& impresora) {
  const QString destino = impresora.outputFileName().isEmpty()
                              ? impresora.printerName()
                              : QDir::toNativeSeparators(impresora.outputFileName());
  throw Kendrum::Fallo(
      kFalloImpresora, kOrigenVertalo,
      EnIdioma("No se puede imprimir en '%1'.", "Ezin da '%1'(e)n inprimatu.").arg(destino));
}

void LanzarFalloFichero(const QString& ruta, const QString& causa) {
  throw Kendrum::Fallo(
      kFalloAccesoArchivo, kOrigenVertalo,
      EnIdioma("No se puede escribir el fichero '%1': %2", "Ezin da '%1' fitxategia idatzi: %2")
          .arg(QDir::toNativeSeparators(ruta), causa));
}
