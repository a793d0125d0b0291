/*
 * Runs the update check as a chain: wait, download version.ini, read it into the shared
 * cActOnline, then show a window if there is something to tell. The functions pass their data
 * through that shared object and the file in the temporary folder. Its address, limits and program
 * version must therefore be filled in before ComprobarActualizacion is called, and SitAct holds
 * the outcome afterwards.
 */
#include "program/shell/actualizacion/ActualizacionOnline.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/Descarga.h"
#include "program/shell/actualizacion/FrmVersionCheck_718.h"
#include "program/shell/actualizacion/LectorIni.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/actualizacion/frmSinConexion_718.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/Puntero.h"
#include "program/shell/fallos/GestionarError.h"

namespace {

const QString kSeccion = QStringLiteral("informacion");

void EsperarAntes() {
  // A local event loop rather than a sleep, so windows go on painting and answering during the
  // wait.
  QEventLoop espera;
  QTimer::singleShot(objActOnline().EsperaPreviaMs, &espera, &QEventLoop::quit);
  espera.exec();
}

// Whether the user asked from the preferences window, which is then on screen.
bool DesdePreferencias() {
  for (const QWidget* ventana : QApplication::topLevelWidgets())
    if (ventana->objectName() == QStringLiteral("frmPreferencias_718") && ventana->isVisible())
      return true;
  return false;
}

void MostrarSinConexion() {
  frmSinConexion_718 ventana(VentanaPropietaria());
  ventana.exec();
}

// The trim turns LeerIni's single blank for a missing key into an empty string. Each call opens
// and reads the file again.
QString Valor(const QString& clave) { return LeerIni(kSeccion, clave, RutaVersionIni()).trimmed(); }

}  // namespace

QString RutaVersionIni() { return QDir(QDir::tempPath()).filePath(QStringLiteral("version.ini")); }

void ComprobarActualizacion() {
  cActOnline& act = objActOnline();
  if (act.FalloURLAct) {
    // Without an address there is no service to ask: the user is told what
    // is wrong with which file, not that there is no connection.
    act.SitAct = kVersionNoDescargada;
    InformarFalloBase(QStringLiteral("General"), QStringLiteral("cActOnline.ObtenerURLAct"),
                      *act.FalloURLAct);
    return;
  }
  EsperarAntes();
  const int32_t descarga = DescargarVersion();
  if (descarga == kVersionNoDescargada) {
    act.SitAct = kVersionNoDescargada;
    MostrarSinConexion();
    return;
  }
  // What remains is kVersionIlegible, from an old file that could not be removed: the check ends
  // with no window and SitAct unchanged.
  if (descarga != kVersionDescargada) return;
  if (CompararVersion() == kVersionIlegible) {
    act.SitAct = kVersionIlegible;
    MostrarSinConexion();
    return;
  }
  // From the preferences window the user gets an answer even when the versions are equal.
  if (act.ComVer == 1 || DesdePreferencias()) {
    FrmVersionCheck_718 ventana(VentanaPropietaria());
    ventana.exec();
  }
  // Reached only after the version window, if shown, has been closed, because exec blocks.
  act.SitAct = kVersionDescargada;
}

int32_t DescargarVersion() {
  const QString ruta = RutaVersionIni();
  // The old answer goes first, because a failed download leaves the existing file in place.
  if (QFileInfo::exists(ruta) && !QFile::remove(ruta)) return kVersionIlegible;
  // The query is appended as it is, so URLAct must not carry one of its own. With BaseIdioma 0 it
  // ends in "?Programa=718&idioma=c", otherwise in "idioma=e".
  const QString direccion = objActOnline().URLAct + QStringLiteral("?Programa=718&idioma=") +
                            (BaseIdioma == 0 ? u'c' : u'e');
  return DescargarFichero(direccion, ruta);
}

int32_t DescargarFichero(const QString& direccion, const QString& ruta) {
  const cActOnline& act = objActOnline();
  if (DescargarAArchivo(direccion, ruta, act.PlazoDescargaMs, act.TamanoMaximo) &&
      QFileInfo(ruta).isFile())
    return kVersionDescargada;
  return kVersionNoDescargada;
}

int32_t CompararVersion() {
  cActOnline& act = objActOnline();
  const QString version = Valor(QStringLiteral("currentversion"));
  const QStringList partes = version.split(u'.');
  if (version.isEmpty() || partes.size() < 3) return kVersionIlegible;
  act.ActVer1 = partes[0];
  act.ActVer2 = partes[1];
  act.ActVer3 = partes[2];
  act.ActDownloadURL = Valor(QStringLiteral("downloadurl"));
  act.ActDescripcion = Valor(QStringLiteral("descripcion"));
  // The pairs hold copies, so they must be built after the published parts are stored.
  const std::pair<QString, QString> pares[] = {
      {act.ProgVer1, act.ActVer1}, {act.ProgVer2, act.ActVer2}, {act.ProgVer3, act.ActVer3}};
  for (const auto& [programa, publicada] : pares)
    if (programa.trimmed() != publicada.trimmed()) act.ComVer = 1;
  return 0;
}
