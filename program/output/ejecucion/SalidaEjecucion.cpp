#include "program/output/ejecucion/SalidaEjecucion.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"

void AbrirArchivoErrores() {
  QDesktopServices::openUrl(
      QUrl::fromLocalFile(QDir(CarpetaArchivosPrograma()).filePath(ArchivoErrores::kNombre)));
}

void VolverAlDeclarante() {
  // A validation opened from the main window before any import has no
  // declarant of its own: the current one stays as it is.
  if (objImportacion().CodDte == 0) return;
  cDeclarante& declarante = objDeclarante();
  declarante.CODDEC = objImportacion().CodDte;
  declarante.Modo = cDeclarante::kAbierto;
  objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
  declarante.InicializaDatos();
}
