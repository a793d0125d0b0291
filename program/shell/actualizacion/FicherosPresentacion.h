#pragma once
// The user told which files were written, by folder and name; at the end of
// a telematic submission, with the submission page opened in the browser, or
// its address when the browser could not show it.

#include <QString>
#include <QStringList>

class QWidget;

// The text that tells the files of `rutas` were written: each folder once,
// on a line of its own, followed by the names in it.
QString TextoFicherosGrabados(const QStringList& rutas);

// The same for the files of a submission. When the page was not `abierta`,
// the text ends saying that it could not be opened and that the files are
// presented at `direccion`.
QString TextoFicherosPresentacion(const QStringList& rutas, bool abierta, const QString& direccion);

// Opens the submission page (AbrirURLPresentacion). When it cannot be
// opened, or always when `contarSiempre`, a message titled "Envío
// telemático" names the files of `rutas`, and the address when the page did
// not open.
void PresentarFicheros(QWidget* ventana, const QStringList& rutas, bool contarSiempre);
