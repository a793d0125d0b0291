#include "program/shell/arranque/Arranque.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <memory>
#include <optional>

#include "library/data/Fallo.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cConexionDAO.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/PreferenciasInicio.h"
#include "program/shell/arranque/SegundoPlano.h"
#include "program/shell/arranque/TextosQt.h"
#include "program/shell/arranque/VersionPrograma.h"
#include "program/shell/arranque/frmInicio_718.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/TituloVentana.h"
#include "program/shell/fallos/MensajesLibreria.h"
#include "program/shell/fallos/Relanzar.h"
#include "program/shell/fallos/TextoFalloBase.h"
#include "program/shell/fallos/frmGestErrores_718.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/cGeneral.h"

using Kendrum::Fallo;

namespace {

constexpr long FalloAccesoRuta = 75;  // path/file access error

// Held until the process ends. Another copy already holding it does not stop
// this one: the lock is only taken, never waited on.
std::unique_ptr<QLockFile> cerrojo;
// The main window deletes itself when it closes.
QPointer<MDI718> principal;

void CrearMutex(const QString& carpetaTemporal) {
  cerrojo =
      std::make_unique<QLockFile>(QDir(carpetaTemporal).filePath(QStringLiteral("Vertalo.lock")));
  // A live holder's lock never counts as stale, however long it runs.
  cerrojo->setStaleLockTime(0);
  cerrojo->tryLock(0);
}

void ExigirArchivo(const QString& ruta) {
  if (!QFileInfo(ruta).isFile())
    throw Fallo(Kendrum::FalloArchivoNoEncontrado, kOrigenVertalo,
                QStringLiteral("No se encuentra el archivo '%1'.").arg(ruta));
}

// The offset of the user's language, for the message about a fault met
// before the preferences are applied (a user database that fails its check,
// a damaged reference database), when it can still be read from the user
// database; Spanish otherwise.
int32_t IdiomaSiSePuede() {
  try {
    bool legible = true;
    return OffsetIdioma(cGeneral::IdiomaGuardado(legible));
  } catch (const Fallo&) {
    return 0;
  }
}

// What start-up tells about its fault: a fault of a database file in the
// interface language, naming the file, with its technical detail in the
// fault log; any other as its number and description.
QString TextoArranque(const Fallo& f) {
  if (!Kendrum::EsFalloDeBase(f.Numero()))
    return QStringLiteral("%1 - %2").arg(f.Numero()).arg(f.Descripcion().trimmed());
  frmGestErrores_718::ErrorADisco(QStringLiteral("General"), QStringLiteral("General.Main"),
                                  f.Descripcion());
  return QStringLiteral("%1 - %2").arg(f.Numero()).arg(TextoFalloBase(f, BaseIdioma));
}

}  // namespace

Lugares LugaresDelSistema() {
  return {QCoreApplication::applicationDirPath(), QDir::homePath(), QDir::tempPath()};
}

QString RutaTablasDe(const QString& carpetaPrograma) {
  const int p =
      static_cast<int>(carpetaPrograma.indexOf(QStringLiteral("cliente"), 0, Qt::CaseInsensitive)) +
      1;
  if (p > 0) return carpetaPrograma.left(qMax(0, p - 2)) + QStringLiteral("/Tablas/");
  return carpetaPrograma + QStringLiteral("/Tablas/");
}

void InicializarTodo(const Lugares& lugares) {
  ConLugarDelante(QStringLiteral("General.InicializarTodo"), [&] {
    const QString telematica = QDir(lugares.personal).filePath(QStringLiteral("telematica"));
    if (!QFileInfo(telematica).isDir() && !QDir().mkpath(telematica))
      throw Fallo(FalloAccesoRuta, kOrigenVertalo,
                  QStringLiteral("No se puede crear la carpeta '%1'.").arg(telematica));
    RutaTelematica = telematica;
    RutaTablas = RutaTablasDe(lugares.programa);
    RutaMdbMod = RutaTablas + QStringLiteral("718Mod.mdb");
    RutaMdbLec = RutaTablas + kArchivoMdbLec;
    ExigirArchivo(RutaMdbMod);
    ExigirArchivo(RutaMdbLec);
  });
}

void ComprobarBaseUsuario() {
  ConLugarDelante(QStringLiteral("General.ComprobarBaseUsuario"), [] {
    Kendrum::cConexionDAO::ComprobarBase(RutaMdbMod, Kendrum::TablasUsuario());
  });
}

void LeerPreferencias() { AplicarPreferencias(LeerPreferenciasInicio()); }

void MostrarInicio() {
  frmInicio_718 inicio;
  // The splash shows at once; the check of the user database and the
  // preferences take their time on a thread of their own while it paints.
  // A fault closes it.
  inicio.Mostrar();
  PreferenciasInicio preferencias;
  std::optional<int32_t> idiomaDelFallo;
  try {
    EnSegundoPlano([&] {
      try {
        ComprobarBaseUsuario();
        preferencias = LeerPreferenciasInicio();
      } catch (const Fallo&) {
        idiomaDelFallo = IdiomaSiSePuede();
        throw;
      }
    });
  } catch (const Fallo&) {
    if (idiomaDelFallo) BaseIdioma = *idiomaDelFallo;
    throw;
  }
  AplicarPreferencias(preferencias);
  inicio.Esperar();
  inicio.MostrarEstado(Texto(400));
  {
    CursorEspera espera;
    EnSegundoPlano(Traspaso);
  }
  inicio.close();
}

void Main(const Lugares& lugares) {
  ConLugarDelante(QStringLiteral("General.Main"), [&] {
    CrearMutex(lugares.temporal);
    ObtenerVersionPrograma();
    InicializarTodo(lugares);
    MostrarInicio();
    principal = new MDI718;
    principal->setAttribute(Qt::WA_DeleteOnClose);
    // The whole screen, the working windows inside it being laid out large;
    // sized to it also where no window manager maximizes.
    if (const QScreen* pantalla = principal->screen())
      principal->setGeometry(pantalla->availableGeometry());
    principal->showMaximized();
    principal->activateWindow();
    principal->Form_Activate();
  });
}

int Arrancar(const Lugares& lugares) {
  InstalarMensajesLibreria();
  // Spanish until the stored language is read, so that a fault met before it
  // is told with Spanish buttons too.
  InstalarTextosQt(BaseIdioma);
  MantenerTitulosEnteros();
  try {
    Main(lugares);
    return 0;
  } catch (const Fallo& f) {
    delete principal;
    const QString texto = TextoArranque(f);
    qCritical("%s", qUtf8Printable(texto));
    // The fault may be told in the stored language (IdiomaSiSePuede): the
    // box's own button follows it.
    InstalarTextosQt(BaseIdioma);
    QMessageBox::critical(nullptr, Texto(102), texto);
    return 1;
  }
}
