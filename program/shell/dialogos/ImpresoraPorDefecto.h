#pragma once
// The printer a print command prints on. With a default printer the program
// prints on it without asking. A desktop without one (a common case on
// Linux) gets the print dialog, in the interface language, with printing to
// a PDF file chosen and the document's own name offered in the user's
// documents folder (the telematic folder when there is none); a cancelled
// dialog prints nothing.

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// From now on, printing writes this PDF file without asking (a test that
// reads back what was printed); empty text goes back to the printers.
void PonerSalidaPdf(const QString& ruta);

// The name of the system's default printer, empty when it has none.
QString ImpresoraPredeterminada();
// Tests stand in for the system's printers: `nombre` is the default printer
// from now on (empty: none); an unset function goes back to the system's.
void PonerImpresoraPredeterminada(std::function<QString()> nombre);

// Where the PDF called `nombre` is offered: the user's documents folder, or
// the telematic folder when there is none.
QString RutaPdfPorDefecto(const QString& nombre);

// Points `impresora` at the destination of a print that asks nothing: the
// PDF named by PonerSalidaPdf, else the default printer; with neither, at
// the PDF file `nombrePdf` offered by RutaPdfPorDefecto.
void PrepararImpresora(QPrinter& impresora, const QString& nombrePdf);

// True when a print can go ahead without asking: a PDF was named by
// PonerSalidaPdf or there is a default printer.
bool ImprimirSinPreguntar();

// The print dialog over `impresora` (named "cmmPrinter"); false when the
// user cancels it.
bool DialogoImpresora(QPrinter& impresora, QWidget* ventana);

// PrepararImpresora, then the print dialog unless the print can go ahead
// without asking; false when the user cancelled it.
bool ElegirImpresora(QPrinter& impresora, const QString& nombrePdf, QWidget* ventana);
