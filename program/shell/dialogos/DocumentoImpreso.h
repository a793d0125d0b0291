#pragma once
// One printed document (the results window, the detail listing, the return
// form) sent where the print command chose: to a printer as one job, or to a
// PDF file written whole or not at all. The PDF is written to a temporary
// file beside its name and put in its place only when the painter ended
// cleanly and the file is complete (its size and its end marker checked);
// otherwise the temporary file goes and an earlier PDF of that name stays as
// it was. A printer that cannot start and a PDF that cannot be written are
// faults the user mends alone, told in the interface language.

#include <QPrinter>
#include <QString>

#include <functional>

#include "library/data/Fallo.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

// A print job that could not start on the printer.
inline constexpr long kFalloImpresion = 482;

// Where the message of a failed print sends the user for printing to a PDF
// file: the print dialog, or the print and save dialog's printer options.
enum class CaminoPdf { DialogoImpresion, OpcionesImpresora };

// The message of a print that could not start on `impresora`: its printer,
// or that no printer is installed, and how to print to a PDF file instead.
QString MensajeFalloImpresion(const QPrinter& impresora, CaminoPdf camino);
bool EsFalloImpresion(const Kendrum::Fallo& fallo);
QString TituloFalloImpresion();

// True when `impresora` writes a PDF file rather than print on a printer.
bool ImprimeEnPdf(const QPrinter& impresora);

// Draws the document on the painter, over the paged device it paints on
// (a page is started with the device's newPage()).
using Pintura = std::function<void(QPainter& pintor, QPagedPaintDevice& dispositivo)>;

// Prints `pintar` on `impresora`: on its printer, or into its PDF file as
// described above, with the page layout, resolution and document name the
// printer has. kFalloImpresion when the printer cannot start (its message
// pointing to the print dialog); kFalloGrabarFichero when the PDF cannot be
// written. A fault of `pintar` itself passes on; a PDF then stays as it was.
void ImprimirDocumento(QPrinter& impresora, const Pintura& pintar);

// A print command of a window: a printer of mode `modo` chosen
// (ElegirImpresora, with the PDF file `nombrePdf` offered), then `imprimir`
// on it. When the printer chosen without asking cannot start, the user is
// told why and asked whether to open the print dialog, where another printer
// or a PDF file can be chosen. False when nothing was printed (the dialog
// cancelled, No).
bool ComandoImprimir(QPrinter::PrinterMode modo, const QString& nombrePdf, QWidget* ventana,
                     const std::function<void(QPrinter&)>& imprimir);
