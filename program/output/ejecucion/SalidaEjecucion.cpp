/*
 * Finds the error file of a run, hands it to the desktop, and makes the run's declarant current
 * again when a window closes. RutaArchivoErrores is the one source of the path, so the file that
 * gets opened is the one the windows name.
 */
#include "program/output/ejecucion/SalidaEjecucion.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/dialogos/frmMsgBox_718.h"

QString RutaArchivoErrores() {
  return QDir(CarpetaArchivosPrograma()).filePath(ArchivoErrores::kNombre);
}

void AbrirArchivoErrores() {
  const QString ruta = RutaArchivoErrores();
  if (QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) return;
  MostrarMensaje(Texto(837) + u'\n' + QDir::toNativeSeparators(ruta), Texto(298), kMensajeFallo);
}

void VolverAlDeclarante() {
  // A validation opened from the main window before any import has no
  // declarant of its own: the current one stays as it is.
  if (objImportacion().CodDte == 0) return;
  cDeclarante& declarante = objDeclarante();
  // The key goes in before InicializaDatos, so the reload is for the run's declarant. A fault in
  // InicializaDatos leaves with the key and both modes already changed.
  declarante.CODDEC = objImportacion().CodDte;
  declarante.Modo = cDeclarante::kAbierto;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  declarante.InicializaDatos();
}
