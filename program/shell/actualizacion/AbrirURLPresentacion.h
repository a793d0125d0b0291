#pragma once
// Opening the administration's submission web page in the browser.

#include <QByteArray>
#include <QString>

class QWidget;

// The page that posts an empty form to `direccion` as soon as it loads, with
// the address escaped for the attribute it sits in.
QByteArray PaginaPresentacion(const QString& direccion);

// Where the page is written: "temphtm.HTM" in the temporary folder.
QString RutaPaginaPresentacion();

// Writes the page for the submission address of the reference database and
// opens it in the browser, which then posts to that address; true when the
// desktop took the page. An address that is not http or https, a page that
// cannot be written or a desktop without a browser opens nothing and
// answers false. `ventana` is the calling window; the browser needs no
// owner here.
bool AbrirURLPresentacion(QWidget* ventana);
