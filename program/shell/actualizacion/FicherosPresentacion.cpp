/*
 * Builds the message that lists written files by folder and, for a submission, shows it after
 * trying to open the web page. PresentarFicheros tries the page first, because its result decides
 * whether a message is needed, what it says and which kind it is.
 */
#include "program/shell/actualizacion/FicherosPresentacion.h"

#include <QDir>
#include <QFileInfo>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/AbrirURLPresentacion.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/seleccion/cSelFichero.h"

QString TextoFicherosGrabados(const QStringList& rutas) {
  // The folders in the order their first file comes.
  QStringList carpetas;
  for (const QString& ruta : rutas) {
    const QString carpeta = QFileInfo(ruta).absolutePath();
    // Keeps each folder once without sorting, so the list follows the order of `rutas`.
    if (!carpetas.contains(carpeta)) carpetas << carpeta;
  }
  QStringList lineas;
  for (const QString& carpeta : carpetas) {
    QStringList nombres;
    for (const QString& ruta : rutas)
      if (QFileInfo(ruta).absolutePath() == carpeta) nombres << QFileInfo(ruta).fileName();
    // String 830 heads a folder with one file and 831 one with several. For a/x, b/z and a/y the
    // text has 831, a, x, y and then 830, b, z.
    lineas << Texto(nombres.size() == 1 ? 830 : 831) << QDir::toNativeSeparators(carpeta);
    for (const QString& nombre : nombres) lineas << QStringLiteral("    ") + nombre;
  }
  return lineas.join(u'\n');
}

QString TextoFicherosPresentacion(const QStringList& rutas, bool abierta,
                                  const QString& direccion) {
  QStringList lineas{TextoFicherosGrabados(rutas)};
  // The empty string leaves a blank line between the file list and the notice.
  if (!abierta) lineas << QString() << Texto(832) << direccion;
  return lineas.join(u'\n');
}

void PresentarFicheros(QWidget* ventana, const QStringList& rutas, bool contarSiempre) {
  const bool abierta = AbrirURLPresentacion(ventana);
  // A page that opened is answer enough unless the caller always wants the list.
  if (abierta && !contarSiempre) return;
  // Read again because AbrirURLPresentacion returns only whether it succeeded, not the address it
  // used.
  const QString direccion = objSelFichero().RecogerRutaURL().trimmed();
  // The files written are news; a page that did not open leaves the user work to do.
  MostrarMensaje(TextoFicherosPresentacion(rutas, abierta, direccion), Texto(346),
                 abierta ? kMensajeAviso : kMensajeFallo);
}
