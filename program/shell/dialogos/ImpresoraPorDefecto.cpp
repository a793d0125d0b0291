#include "program/shell/dialogos/ImpresoraPorDefecto.h"

#include <QPrinter>

namespace {

QString& SalidaPdf() {
  static QString ruta;
  return ruta;
}

}  // namespace

void PonerSalidaPdf(const QString& ruta) { SalidaPdf() = ruta; }

void PrepararImpresora(QPrinter& impresora) {
  if (SalidaPdf().isEmpty()) return;
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(SalidaPdf());
}
