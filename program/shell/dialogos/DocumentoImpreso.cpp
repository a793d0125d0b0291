#include "program/shell/dialogos/DocumentoImpreso.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/ImpresoraPorDefecto.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr int kImpresoraFallida = 799;
constexpr int kSinImpresoras = 800;
constexpr int kPdfEnDialogo = 801;
constexpr int kPdfEnOpciones = 802;
constexpr int kTitulo = 803;
constexpr int kAbrirDialogo = 804;
constexpr int kOpcionesImpresora = 283;

// Every PDF ends with this marker, after its cross-reference table.
const QByteArray kFinPdf = QByteArrayLiteral("%%EOF");
constexpr qint64 kColaRevisada = 64;

// The printing option of the print dialog, as the dialog names it.
QString OpcionPdf() { return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"); }

// The printer that could not start, or that there is none.
QString ImpresoraFallida(const QPrinter& impresora) {
  return impresora.printerName().isEmpty() ? Texto(kSinImpresoras)
                                           : Texto(kImpresoraFallida).arg(impresora.printerName());
}

// The temporary file of a PDF: it keeps the system's error number of the
// first write that failed, which the PDF engine does not look at.
class TemporalPdf : public QTemporaryFile {
 public:
  explicit TemporalPdf(const QString& plantilla) : QTemporaryFile(plantilla) {}
  int NumeroError() const { return numero_; }
  void Anotar(int numero) {
    if (numero_ == 0) numero_ = numero;
  }

 protected:
  qint64 writeData(const char* datos, qint64 longitud) override {
    const qint64 escrito = QTemporaryFile::writeData(datos, longitud);
    if (escrito != longitud) Anotar(errno);
    return escrito;
  }

 private:
  int numero_ = 0;
};

// The permissions a new file gets from the user's mask, or those of the
// file it replaces.
QFileDevice::Permissions Permisos(const QString& ruta) {
  if (QFileInfo::exists(ruta)) return QFile::permissions(ruta);
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  const mode_t modo = 0666 & ~mascara;
  QFileDevice::Permissions permisos;
  if (modo & S_IRUSR) permisos |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
  if (modo & S_IWUSR) permisos |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
  if (modo & S_IRGRP) permisos |= QFileDevice::ReadGroup;
  if (modo & S_IWGRP) permisos |= QFileDevice::WriteGroup;
  if (modo & S_IROTH) permisos |= QFileDevice::ReadOther;
  if (modo & S_IWOTH) permisos |= QFileDevice::WriteOther;
  return permisos;
}

// True when the file holds a whole PDF: not empty, and its end marker in
// its last bytes.
bool PdfCompleto(QFile& archivo) {
  const qint64 tamano = archivo.size();
  if (tamano <= kFinPdf.size()) return false;
  if (!archivo.seek(std::max<qint64>(0, tamano - kColaRevisada))) return false;
  return archivo.read(kColaRevisada).trimmed().endsWith(kFinPdf);
}

void ImprimirEnPdf(const QPrinter& impresora, const Pintura& pintar) {
  const QString ruta = QFileInfo(impresora.outputFileName()).absoluteFilePath();
  const QFileInfo destino(ruta);
  TemporalPdf temporal(destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
                       QStringLiteral(".XXXXXX"));
  if (!temporal.open()) LanzarFalloEscritura(ruta, temporal, errno);
  {
    QPdfWriter pdf(&temporal);
    pdf.setPageLayout(impresora.pageLayout());
    pdf.setResolution(impresora.resolution());
    pdf.setTitle(impresora.docName());
    pdf.setCreator(impresora.creator());
    QPainter pintor;
    if (!pintor.begin(&pdf)) LanzarFalloEscritura(ruta, temporal, temporal.NumeroError());
    pintar(pintor, pdf);
    const bool terminado = pintor.end();
    if (!temporal.flush()) temporal.Anotar(errno);
    if (!terminado || temporal.error() != QFileDevice::NoError)
      LanzarFalloEscritura(ruta, temporal, temporal.NumeroError());
  }
  if (!PdfCompleto(temporal)) LanzarFalloEscritura(ruta, temporal, temporal.NumeroError());
  temporal.setPermissions(Permisos(ruta));
  temporal.close();
  // rename(2) puts the whole file in place at once, over an earlier one.
  if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                  QFile::encodeName(ruta).constData()) != 0)
    LanzarFalloEscritura(ruta, temporal, errno);
  temporal.setAutoRemove(false);
}

}  // namespace

QString MensajeFalloImpresion(const QPrinter& impresora, CaminoPdf camino) {
  const QString pdf = camino == CaminoPdf::DialogoImpresion
                          ? Texto(kPdfEnDialogo).arg(OpcionPdf())
                          : Texto(kPdfEnOpciones).arg(Texto(kOpcionesImpresora), OpcionPdf());
  return ImpresoraFallida(impresora) + u'\n' + pdf;
}

bool EsFalloImpresion(const Kendrum::Fallo& fallo) { return fallo.Numero() == kFalloImpresion; }

QString TituloFalloImpresion() { return Texto(kTitulo); }

bool ImprimeEnPdf(const QPrinter& impresora) {
  return impresora.outputFormat() == QPrinter::PdfFormat && !impresora.outputFileName().isEmpty();
}

void ImprimirDocumento(QPrinter& impresora, const Pintura& pintar) {
  if (ImprimeEnPdf(impresora)) {
    ImprimirEnPdf(impresora, pintar);
    return;
  }
  QPainter pintor;
  if (!pintor.begin(&impresora))
    throw Kendrum::Fallo(kFalloImpresion, kOrigenVertalo,
                         MensajeFalloImpresion(impresora, CaminoPdf::DialogoImpresion));
  pintar(pintor, impresora);
  pintor.end();
}

bool ComandoImprimir(QPrinter::PrinterMode modo, const QString& nombrePdf, QWidget* ventana,
                     const std::function<void(QPrinter&)>& imprimir) {
  QString impresoraFallida;
  {
    QPrinter impresora(modo);
    if (!ElegirImpresora(impresora, nombrePdf, ventana)) return false;
    try {
      imprimir(impresora);
      return true;
    } catch (const Kendrum::Fallo& fallo) {
      // Printing to a file, or on a printer the user chose: nothing to offer.
      if (!EsFalloImpresion(fallo) || ImprimeEnPdf(impresora) || !ImprimirSinPreguntar()) throw;
    }
    impresoraFallida = ImpresoraFallida(impresora);
  }
  const QString pregunta = impresoraFallida + u'\n' + Texto(kAbrirDialogo);
  if (MostrarMensaje(pregunta, TituloFalloImpresion(), kMensajePregunta) != 0) return false;
  // A printer that failed to start stays spoilt: the dialog gets a fresh one,
  // offering a PDF file as it does on a desktop without printers.
  QPrinter otra(modo);
  otra.setOutputFormat(QPrinter::PdfFormat);
  otra.setOutputFileName(RutaPdfPorDefecto(nombrePdf));
  if (!DialogoImpresora(otra, ventana)) return false;
  imprimir(otra);
  return true;
}
