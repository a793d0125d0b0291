/*
 * Tests the online version check from the request to the window it ends in, using a local server
 * in place of the real service. ComprobarActualizacion downloads the answer into the file at
 * RutaVersionIni(), and CompararVersion splits the version found there and compares it with the
 * program's own, 1.17.1 in the fixture. The outcome is left in the shared objActOnline(): SitAct
 * says how the check went and ComVer whether the versions differ. The windows are modal, so the
 * action that answers one is registered with CuandoAparezca before the call that opens it. The
 * last tests measure the splash window and the pause before the check.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/ActualizacionOnline.h"
#include "program/shell/arranque/frmInicio_718.h"
#include "program/shell/preferencias/frmPreferencias_718.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/program/shell/actualizacion/ActualizacionPrueba.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/TiemposInicioPrueba.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;
using Prueba::Pulsar;
using Prueba::ServidorPrueba;
using Prueba::VentanasVistas;
using Prueba::VersionIni;

// Answers the no-connection window with Continuar and counts it.
void ContestarSinConexion(int* veces) {
  // Each call answers one window, because the watch stops at its first hit. The counter is kept by
  // pointer and must outlive the watch, which can last about five seconds if no window comes.
  CuandoAparezca(QStringLiteral("frmSinConexion_718"), [veces](QWidget* w) {
    ++*veces;
    Pulsar(w, "CmdContinuar");
  });
}

TEST_F(ActualizacionPrueba, AnEqualVersionAtStartUpShowsNoWindow) {
  // All three count as equal to 1.17.1: blanks around the version are trimmed and a fourth part is
  // ignored.
  for (const char* version : {"1.17.1", " 1.17.1 ", "1.17.1.4"}) {
    servidor_.cuerpo = VersionIni(version);
    // Samples the visible windows every 5 ms while it lives, so it has to exist before the check
    // starts.
    VentanasVistas vistas;
    ComprobarActualizacion();
    EXPECT_EQ(objActOnline().SitAct, kVersionDescargada) << version;
    EXPECT_EQ(objActOnline().ComVer, 0) << version;
    EXPECT_TRUE(vistas.nombres().isEmpty()) << vistas.nombres().join(u' ').toStdString();
  }
  EXPECT_EQ(servidor_.peticiones.size(), 3);
}

TEST_F(ActualizacionPrueba, AnOlderOrDifferentVersionShowsTheVersionWindowWithDownloadEnabled) {
  // Any difference counts, not just a newer version. 1.16.9 is older, and 1.17.01 differs from
  // 1.17.1 only because the parts are compared as text.
  for (const char* version : {"1.16.9", "1.17.01", "1.18.1", "2.17.1"}) {
    // ComVer survives from one round to the next; without the reset, a 1 left by the previous
    // version would satisfy the check below.
    objActOnline().ComVer = 0;
    servidor_.cuerpo = VersionIni(version, "https://www.example.org/718/v", "<b>Nueva</b> versión");
    bool habilitado = false;
    QString actual, disponible, url, info;
    CuandoAparezca(QStringLiteral("FrmVersionCheck_718"), [&](QWidget* w) {
      habilitado = Hijo<QPushButton>(w, QStringLiteral("CmdActualizar"))->isEnabled();
      actual = Hijo<QLabel>(w, QStringLiteral("LblActual"))->text();
      disponible = Hijo<QLabel>(w, QStringLiteral("LblDisponible"))->text();
      // The text comes from the server. A label left on automatic format could render markup in it
      // instead of showing it.
      EXPECT_EQ(Hijo<QLabel>(w, QStringLiteral("LblDisponible"))->textFormat(), Qt::PlainText);
      url = Hijo<QLineEdit>(w, QStringLiteral("TxtUrl"))->text();
      info = Hijo<QPlainTextEdit>(w, QStringLiteral("TxtInfo"))->toPlainText();
      Pulsar(w, "CmdContinuar");
    });
    ComprobarActualizacion();
    EXPECT_TRUE(habilitado) << version;
    EXPECT_EQ(actual, QStringLiteral("1.17.1"));
    EXPECT_EQ(disponible, QString::fromLatin1(version));
    EXPECT_EQ(url, QStringLiteral("https://www.example.org/718/v"));
    EXPECT_EQ(info, QStringLiteral("<b>Nueva</b> versión"));
    EXPECT_EQ(objActOnline().ComVer, 1);
    EXPECT_EQ(objActOnline().SitAct, kVersionDescargada);
  }
}

TEST_F(ActualizacionPrueba, AVersionWithoutThreePartsShowsTheNoConnectionWindow) {
  for (const char* version : {"1.17", "", "1"}) {
    servidor_.cuerpo = VersionIni(version);
    int veces = 0;
    ContestarSinConexion(&veces);
    ComprobarActualizacion();
    EXPECT_EQ(veces, 1) << version;
    // The user sees the same window as for a failed download; SitAct is what tells an unreadable
    // version from a missing one.
    EXPECT_EQ(objActOnline().SitAct, kVersionIlegible) << version;
    EXPECT_EQ(objActOnline().ComVer, 0);
  }
}

TEST_F(ActualizacionPrueba, AServerThatDoesNotAnswerInTimeShowsTheNoConnectionWindow) {
  servidor_.modo = ServidorPrueba::Modo::kCallar;
  objActOnline().PlazoDescargaMs = 700;
  int veces = 0;
  ContestarSinConexion(&veces);
  ComprobarActualizacion();
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(objActOnline().SitAct, kVersionNoDescargada);
  // A single request: the check does not try again after the time limit.
  EXPECT_EQ(servidor_.peticiones.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(RutaVersionIni()));
  // The program gave up: the connection the server held open was closed by it.
  for (QDeadlineTimer guarda(Prueba::Plazo(5000));
       servidor_.abandonadas == 0 && !guarda.hasExpired();)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  // The server counts a disconnection as abandoned only if it sent no answer. It learns of it
  // through socket signals, which is why the loop above keeps processing events for a limited
  // time.
  EXPECT_EQ(servidor_.abandonadas, 1);
}

TEST_F(ActualizacionPrueba, AnAnswerOverTheCapIsRefusedAndNothingIsWritten) {
  objActOnline().TamanoMaximo = 1024;
  // With kResponder the size is announced in Content-Length; with kSinLongitud it only shows as
  // the bytes arrive. The cap has to hold in both cases.
  for (auto modo : {ServidorPrueba::Modo::kResponder, ServidorPrueba::Modo::kSinLongitud}) {
    servidor_.modo = modo;
    // The body is over 4000 bytes against a cap of 1024. Its version differs from the program's,
    // so ComVer would become 1 if the answer were read after all.
    servidor_.cuerpo = VersionIni("1.16.9") + "relleno=" + QByteArray(4000, 'x') + "\r\n";
    int veces = 0;
    ContestarSinConexion(&veces);
    ComprobarActualizacion();
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(objActOnline().SitAct, kVersionNoDescargada);
    EXPECT_EQ(objActOnline().ComVer, 0);
    EXPECT_FALSE(QFileInfo::exists(RutaVersionIni()));
  }
}

TEST_F(ActualizacionPrueba, AnAnswerWithoutItsLengthWithinTheCapIsRead) {
  servidor_.modo = ServidorPrueba::Modo::kSinLongitud;
  servidor_.cuerpo = VersionIni("1.17.1");
  ComprobarActualizacion();
  EXPECT_EQ(objActOnline().SitAct, kVersionDescargada);
  QFile ini(RutaVersionIni());
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // The file holds the body byte for byte, without the response headers.
  EXPECT_EQ(ini.readAll(), VersionIni("1.17.1"));
}

TEST_F(ActualizacionPrueba, AMissingPageOrAnAddressThatIsNoWebAddressIsNoConnection) {
  servidor_.modo = ServidorPrueba::Modo::kNoEncontrado;
  // The 404 matters to the first address only. The second names a local file and the third is not
  // an address, and both must end as a failed download.
  for (const QString& direccion : {servidor_.Direccion(), QStringLiteral("file:///etc/hostname"),
                                   QStringLiteral("no es una dirección")}) {
    objActOnline().URLAct = direccion;
    int veces = 0;
    ContestarSinConexion(&veces);
    ComprobarActualizacion();
    EXPECT_EQ(veces, 1) << direccion.toStdString();
    EXPECT_EQ(objActOnline().SitAct, kVersionNoDescargada);
  }
}

TEST_F(ActualizacionPrueba, AFailedCheckRemovesTheVersionFileOfTheCheckBefore) {
  servidor_.cuerpo = VersionIni("1.17.1");
  ComprobarActualizacion();
  // Without a file from the first check, its absence at the end would prove nothing.
  ASSERT_TRUE(QFileInfo::exists(RutaVersionIni()));
  servidor_.modo = ServidorPrueba::Modo::kNoEncontrado;
  int veces = 0;
  ContestarSinConexion(&veces);
  ComprobarActualizacion();
  EXPECT_FALSE(QFileInfo::exists(RutaVersionIni()));
}

TEST_F(ActualizacionPrueba, TheAddressNamesTheProgramAndTheInterfaceLanguage) {
  servidor_.cuerpo = VersionIni("1.17.1");
  // BaseIdioma 0 asks for language "c" and 10000 for "e". The requests pile up over the two
  // rounds, hence the look at the last one.
  for (const auto& [base, letra] : {std::pair{0, "c"}, std::pair{10000, "e"}}) {
    BaseIdioma = base;
    ComprobarActualizacion();
    ASSERT_FALSE(servidor_.peticiones.isEmpty());
    EXPECT_EQ(servidor_.peticiones.last(),
              QStringLiteral("GET /version.asp?Programa=718&idioma=%1 HTTP/1.1")
                  .arg(QLatin1String(letra)));
  }
}

TEST_F(ActualizacionPrueba,
       FromThePreferencesWindowAnEqualVersionShowsTheWindowWithDownloadDisabled) {
  objGeneral().LeerIdioma();
  servidor_.cuerpo = VersionIni("1.17.1");
  // Both start at the value the test does not expect, so a window that never appears cannot pass
  // for a disabled button.
  bool visto = false, habilitado = true;
  CuandoAparezca(QStringLiteral("frmPreferencias_718"), [&](QWidget* preferencias) {
    // Registered from inside the preferences window and before its link is activated, so the watch
    // is already running when the version window opens.
    CuandoAparezca(QStringLiteral("FrmVersionCheck_718"), [&](QWidget* w) {
      visto = true;
      habilitado = Hijo<QPushButton>(w, QStringLiteral("CmdActualizar"))->isEnabled();
      Pulsar(w, "CmdContinuar");
    });
    emit Hijo<QLabel>(preferencias, QStringLiteral("lblActAhora"))
        ->linkActivated(QStringLiteral("#"));
    // Closes the preferences window so that MostrarPreferencias can return.
    Pulsar(preferencias, "cmdCancelar");
  });
  MostrarPreferencias(nullptr);
  EXPECT_TRUE(visto);
  EXPECT_FALSE(habilitado);
  EXPECT_EQ(objActOnline().SitAct, kVersionDescargada);
  // The versions are equal and the window was shown all the same, unlike at start-up.
  EXPECT_EQ(objActOnline().ComVer, 0);
}

// Writes the version file as the service would have sent it.
void GuardarVersion(const QByteArray& contenido) {
  // The file is closed when this object goes out of scope, so the contents are complete before
  // CompararVersion reads them.
  QFile ini(RutaVersionIni());
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(contenido);
}

TEST_F(ActualizacionPrueba, CompararVersionTakesThreePartsAndComparesThemAsText) {
  const struct {
    QByteArray contenido;
    // What CompararVersion returns: 0 for any version with three parts, equal or not. The
    // difference itself is reported in ComVer.
    int32_t resultado;
    int32_t comVer;
    // The three parts joined with dots; ".." means that all three are empty.
    const char* disponible;
  } casos[] = {
      {VersionIni("1.17.1"), 0, 0, "1.17.1"},
      {VersionIni("1.17.1.4"), 0, 0, "1.17.1"},
      {"[INFORMACION]\nCurrentVersion =  1.17.1  \n", 0, 0, "1.17.1"},
      {VersionIni("1.17.01"), 0, 1, "1.17.01"},
      {VersionIni("1.16.9"), 0, 1, "1.16.9"},
      {VersionIni("1..1"), 0, 1, "1..1"},
      {VersionIni("1.17"), kVersionIlegible, 0, ".."},
      {VersionIni(""), kVersionIlegible, 0, ".."},
      {"[otra]\ncurrentversion=1.17.1\n", kVersionIlegible, 0, ".."},
      {"<html>no es un fichero de versión</html>", kVersionIlegible, 0, ".."},
  };
  // Section and key are found whatever their case, and plain line feeds will do. "1..1" is
  // accepted because an empty middle part still counts as a part, while "1.17" has only two and
  // leaves none stored.
  for (const auto& caso : casos) {
    cActOnline& act = objActOnline();
    act.ComVer = 0;
    // Cleared so that the parts of the previous case cannot show through when a file is
    // unreadable.
    act.ActVer1 = act.ActVer2 = act.ActVer3 = QString();
    GuardarVersion(caso.contenido);
    EXPECT_EQ(CompararVersion(), caso.resultado) << caso.contenido.toStdString();
    EXPECT_EQ(act.ComVer, caso.comVer) << caso.contenido.toStdString();
    EXPECT_EQ(act.ActVer1 + u'.' + act.ActVer2 + u'.' + act.ActVer3,
              QString::fromLatin1(caso.disponible));
  }
}

// The splash on screen while it loads: the texts of its status line seen
// meanwhile, and how long it took.
struct Inicio {
  // The last text seen, empty if the line was never visible.
  QString estado;
  qint64 duracion = 0;
};
// Form_Load returns only when the splash is done, so a timer reads the status line from inside it
// every 5 ms. The line must be hidden again by the end.
Inicio CargarInicio() {
  Inicio visto;
  frmInicio_718 inicio;
  QTimer mirar;
  QObject::connect(&mirar, &QTimer::timeout, [&] {
    if (auto* lbl = inicio.findChild<QLabel*>(QStringLiteral("LblAct")); lbl && lbl->isVisible())
      visto.estado = lbl->text();
  });
  mirar.start(5);
  QElapsedTimer reloj;
  reloj.start();
  inicio.Form_Load();
  visto.duracion = reloj.elapsed();
  EXPECT_FALSE(inicio.findChild<QLabel*>(QStringLiteral("LblAct"))->isVisible());
  return visto;
}

TEST_F(ActualizacionPrueba, TheSplashSearchesWhenTheFlagIsOneAndStaysItsLongerMinimum) {
  servidor_.cuerpo = VersionIni("1.17.1");
  const Prueba::TiemposInicioPrueba tiempos;
  // Long enough for the status line to be seen while the check waits.
  objActOnline().EsperaPreviaMs = 20;
  for (const int16_t bandera : {int16_t{1}, int16_t{0}}) {
    SCOPED_TRACE(bandera);
    objActOnline().ActOnline = bandera;
    // Makes the count below that of this round alone.
    servidor_.peticiones.clear();
    const Inicio visto = CargarInicio();
    if (bandera == 1) {
      // Only a lower bound is checked, since a slow machine may take longer.
      EXPECT_GE(visto.duracion, Prueba::TiemposInicioPrueba::kConComprobacionMs);
      EXPECT_EQ(servidor_.peticiones.size(), 1);
      EXPECT_EQ(visto.estado, QStringLiteral("Eguneratzen / Buscando actualización ..."));
    } else {
      EXPECT_GE(visto.duracion, Prueba::TiemposInicioPrueba::kMinimoMs);
      EXPECT_TRUE(servidor_.peticiones.isEmpty());
      EXPECT_TRUE(visto.estado.isEmpty());
    }
  }
}

TEST_F(ActualizacionPrueba, WithTheCheckTheSplashStaysTheRealFourSeconds) {
  servidor_.cuerpo = VersionIni("1.17.1");
  objActOnline().ActOnline = 1;
  // TiemposInicioPrueba is not used here, so the program's own time applies; the constant is
  // checked along with the measured stay.
  EXPECT_EQ(frmInicio_718::TiempoConComprobacionMs, 4000);
  EXPECT_GE(CargarInicio().duracion, 4000);
  EXPECT_EQ(servidor_.peticiones.size(), 1);
}

TEST_F(ActualizacionPrueba, TheCheckPausesTheRealSecondBeforeAsking) {
  servidor_.cuerpo = VersionIni("1.17.1");
  // The fixture sets this pause to 0 for the other tests; a fresh cActOnline gives back the
  // default.
  objActOnline().EsperaPreviaMs = cActOnline().EsperaPreviaMs;
  EXPECT_EQ(objActOnline().EsperaPreviaMs, 1000);
  QElapsedTimer reloj;
  reloj.start();
  ComprobarActualizacion();
  // A second, less what a coarse timer may cut short (5 %).
  EXPECT_GE(reloj.elapsed(), 950);
  EXPECT_EQ(servidor_.peticiones.size(), 1);
}

}  // namespace
