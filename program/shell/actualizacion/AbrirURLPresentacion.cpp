/*
 * Sends the user's browser to the submission address with a POST. Since the desktop can only be
 * asked to open an address, a small local page with a self-submitting form is written first and
 * that page is opened.
 */
#include "program/shell/actualizacion/AbrirURLPresentacion.h"

#include <QDesktopServices>
#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include "program/shell/actualizacion/Descarga.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/seleccion/cSelFichero.h"

QByteArray PaginaPresentacion(const QString& direccion) {
  // toHtmlEscaped leaves single quotes alone, yet the attribute is delimited by them. They are
  // replaced afterwards, so the "&" of "&#39;" is not escaped again.
  const QString atributo = direccion.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
  return (QStringLiteral("<HTML> ") +
          QStringLiteral(" <BODY ONLOAD='document.formulario.submit();'> ") +
          QStringLiteral(" <FORM NAME='formulario' action='") + atributo +
          QStringLiteral("' method=post> ") + QStringLiteral(" </FORM></BODY> </HTML>"))
      .toUtf8();
}

QString RutaPaginaPresentacion() {
  return QDir(QDir::tempPath()).filePath(QStringLiteral("temphtm.HTM"));
}

bool AbrirURLPresentacion(QWidget* /*ventana*/) {
  const QString direccion = objSelFichero().RecogerRutaURL().trimmed();
  if (!EsDireccionWeb(direccion)) return false;
  QSaveFile pagina(RutaPaginaPresentacion());
  if (!pagina.open(QIODevice::WriteOnly)) return false;
  pagina.write(PaginaPresentacion(direccion));
  // commit also fails when the earlier write did, so the result of write needs no check.
  if (!pagina.commit()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(RutaPaginaPresentacion()));
}
