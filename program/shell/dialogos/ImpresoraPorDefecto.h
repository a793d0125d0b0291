#pragma once
// The printer the program prints on without asking: the system's default
// printer, or a PDF file when one was named as the destination (a system
// without printers, or a test that reads back what was printed).

#include <QString>

class QPrinter;

// From now on, printing without asking writes this PDF file; empty text goes
// back to the default printer.
void PonerSalidaPdf(const QString& ruta);

// Points `impresora` at the destination above.
void PrepararImpresora(QPrinter& impresora);
