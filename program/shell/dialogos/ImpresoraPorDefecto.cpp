/*
 * Settles where a print goes in a fixed order: the PDF path set by PonerSalidaPdf, then the
 * default printer, then a PDF offered in the print dialog. PrepararImpresora applies that order to
 * the printer, while ImprimirSinPreguntar tests the same first two cases on its own, so both must
 * change together. ElegirImpresora runs one and then the other, opening the dialog only when
 * neither case holds.
 */
#include "program/shell/dialogos/ImpresoraPorDefecto.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "program/shell/arranque/Globales.h"

namespace {

QString& SalidaPdf() {
  static QString ruta;
  return ruta;
}

std::function<QString()>& ConsultaPredeterminada() {
  static std::function<QString()> consulta;
  return consulta;
}

}  // namespace

void PonerSalidaPdf(const QString& ruta) { SalidaPdf() = ruta; }

QString ImpresoraPredeterminada() {
  // An installed query has the last word even when it answers empty; the system is not asked then.
  if (ConsultaPredeterminada()) return ConsultaPredeterminada()();
  const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
  return predeterminada.isNull() ? QString() : predeterminada.printerName();
}

void PonerImpresoraPredeterminada(std::function<QString()> nombre) {
  ConsultaPredeterminada() = std::move(nombre);
}

QString RutaPdfPorDefecto(const QString& nombre) {
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A documents location that is named but is not an existing folder is passed over too; the home
  // folder is the last resort.
  if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir())
    carpeta = RutaTelematica.isEmpty() ? QDir::homePath() : RutaTelematica;
  return QDir(carpeta).filePath(nombre);
}

void PrepararImpresora(QPrinter& impresora, const QString& nombrePdf) {
  if (!SalidaPdf().isEmpty()) {
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(SalidaPdf());
    return;
  }
  const QString predeterminada = ImpresoraPredeterminada();
  if (!predeterminada.isEmpty()) {
    impresora.setOutputFormat(QPrinter::NativeFormat);
    impresora.setPrinterName(predeterminada);
    return;
  }
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(RutaPdfPorDefecto(nombrePdf));
}

bool ImprimirSinPreguntar() {
  return !SalidaPdf().isEmpty() || !ImpresoraPredeterminada().isEmpty();
}

bool DialogoImpresora(QPrinter& impresora, QWidget* ventana) {
  // The arrow while the user chooses, over the hourglass of the command.
  QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  // Qt stacks override cursors, so popping the arrow brings back whatever lay beneath. Being
  // declared before the dialog, the guard is destroyed after it.
  struct Restaurar {
    ~Restaurar() { QGuiApplication::restoreOverrideCursor(); }
  } restaurar;
  QPrintDialog dialogo(&impresora, ventana);
  dialogo.setObjectName(QStringLiteral("cmmPrinter"));
  return dialogo.exec() == QDialog::Accepted;
}

bool ElegirImpresora(QPrinter& impresora, const QString& nombrePdf, QWidget* ventana) {
  PrepararImpresora(impresora, nombrePdf);
  return ImprimirSinPreguntar() || DialogoImpresora(impresora, ventana);
}
