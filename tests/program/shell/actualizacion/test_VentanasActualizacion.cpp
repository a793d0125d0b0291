// The version window, the no-connection window and the browser routes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "program/shell/actualizacion/AbrirURLPresentacion.h"
#include "program/shell/actualizacion/FrmVersionCheck_718.h"
#include "program/shell/actualizacion/frmSinConexion_718.h"
#include "tests/program/shell/actualizacion/ActualizacionPrueba.h"
#include "tests/support/program/ExploradorPrueba.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::ExploradorPrueba;
using Prueba::Hijo;
using Prueba::Pulsar;

// Answers the browser warning and counts it.
void ContestarAviso(int* veces) {
  // The box appears later, during the click, so the counter behind the pointer must still exist
  // then. The cast relies on AvisoExplorador being a QMessageBox.
  CuandoAparezca(QStringLiteral("AvisoExplorador"), [veces](QWidget* w) {
    ++*veces;
    static_cast<QMessageBox*>(w)->accept();
  });
}

TEST_F(ActualizacionPrueba, DownloadOpensAWebAddressAndRefusesAnyOther) {
  const struct {
    const char* url;
    bool abierta;
  } casos[] = {
      {"https://www.example.org/718/descarga", true},
      {"http://www.example.org/718/descarga?v=2", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://www.example.org/718", false},
      {"", false},
  };
  for (const auto& caso : casos) {
    // Made anew for each case, so the addresses in abiertas belong to that case alone.
    ExploradorPrueba explorador;
    cActOnline& act = objActOnline();
    // Lets the download button be pressed: the next test leaves ComVer alone and expects
    // CmdActualizar to be disabled.
    act.ComVer = 1;
    act.ActDownloadURL = QString::fromLatin1(caso.url);
    FrmVersionCheck_718 ventana(nullptr);
    ventana.show();
    int avisos = 0;
    // The answer must be waiting before the click, because the warning opens while the click is
    // being handled and the test cannot go on until it is closed.
    if (!caso.abierta) ContestarAviso(&avisos);
    Pulsar(&ventana, "CmdActualizar");
    EXPECT_EQ(explorador.abiertas.size(), caso.abierta ? 1 : 0) << caso.url;
    // EXPECT_EQ does not stop the test, so this guard keeps first() from being called on an empty
    // list when nothing was opened.
    if (caso.abierta && !explorador.abiertas.isEmpty()) {
      EXPECT_EQ(explorador.abiertas.first(), QUrl(QString::fromLatin1(caso.url)));
    }
    EXPECT_EQ(avisos, caso.abierta ? 0 : 1) << caso.url;
    // The window closes after the click whether the address was opened or refused.
    EXPECT_FALSE(ventana.isVisible());
  }
}

TEST_F(ActualizacionPrueba, TheVersionWindowShowsTheProgramFileAndBothVersions) {
  cActOnline& act = objActOnline();
  act.ActFile = QStringLiteral("/opt/vertalo/Vertalo");
  // The three parts are joined with dots, so 1, 18 and 0 show as 1.18.0 in LblDisponible.
  act.ActVer1 = QStringLiteral("1");
  act.ActVer2 = QStringLiteral("18");
  act.ActVer3 = QStringLiteral("0");
  act.ActDownloadURL = QStringLiteral("https://www.example.org/d");
  FrmVersionCheck_718 ventana(nullptr);
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Actualizar versión"));
  EXPECT_EQ(Hijo<QLineEdit>(&ventana, QStringLiteral("TxtPath"))->text(), act.ActFile);
  EXPECT_EQ(Hijo<QLabel>(&ventana, QStringLiteral("LblActual"))->text(), QStringLiteral("1.17.1"));
  EXPECT_EQ(Hijo<QLabel>(&ventana, QStringLiteral("LblDisponible"))->text(),
            QStringLiteral("1.18.0"));
  EXPECT_FALSE(Hijo<QPushButton>(&ventana, QStringLiteral("CmdActualizar"))->isEnabled());
  Pulsar(&ventana, "CmdContinuar");
  EXPECT_EQ(ventana.result(), QDialog::Accepted);
}

TEST_F(ActualizacionPrueba, ADoubleClickOnTheAddressOpensItAndEndsTheProgram) {
  // With this style the child process runs the test program again from the start instead of going
  // on from a fork, which is unsuited to a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in a child process, so its list of opened addresses cannot be read from here.
  // With anunciar set the address is matched in the child's error output instead. Exit code 0
  // means the program ended by itself; code 3 means the double click returned.
  EXPECT_EXIT(
      {
        ExploradorPrueba explorador;
        explorador.anunciar = true;
        objActOnline().ActDownloadURL = QStringLiteral("https://www.example.org/d");
        FrmVersionCheck_718 ventana(nullptr);
        ventana.show();
        QLineEdit* url = ventana.findChild<QLineEdit*>(QStringLiteral("TxtUrl"));
        QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(url, &doble);
        std::exit(3);  // reached only when the program went on
      },
      ::testing::ExitedWithCode(0), "abierta https://www.example.org/d");
}

TEST_F(ActualizacionPrueba, TheNoConnectionBoxShowsAndStoresTheFlag) {
  // The box is the reverse of the flag: 0 shows it ticked, and 1 or -1 shows it clear. One click
  // then stores the opposite, so 0 becomes 1, while 1 and -1 both become 0.
  const struct {
    int16_t antes;
    bool marcada;
    int16_t despues;
  } casos[] = {{0, true, 1}, {1, false, 0}, {-1, false, 0}};
  for (const auto& caso : casos) {
    objActOnline().ActOnline = caso.antes;
    // Memory and database start with the same value, so a later difference can come only from the
    // window.
    bases_.EjecutarMod(QStringLiteral("UPDATE tGeneral SET ActOnline = %1").arg(caso.antes));
    frmSinConexion_718 ventana(nullptr);
    auto* casilla = Hijo<QCheckBox>(&ventana, QStringLiteral("ChkNoPreg"));
    EXPECT_EQ(casilla->isChecked(), caso.marcada) << caso.antes;
    // Opening the window stores nothing: -1 is still -1 here and is replaced only by the click.
    EXPECT_EQ(StoredActOnline(), caso.antes);
    casilla->click();
    EXPECT_EQ(objActOnline().ActOnline, caso.despues);
    EXPECT_EQ(StoredActOnline(), caso.despues);
    EXPECT_TRUE(ventana.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

// Sets the submission page's address in the reference database.
void GuardarDireccionPresentacion(const QString& base, const QString& direccion) {
  {
    // The inner block destroys the query and the connection before the name is removed; Qt warns
    // that a connection is still in use otherwise.
    QSqlDatabase conexion =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lec"));
    conexion.setDatabaseName(base);
    ASSERT_TRUE(conexion.open());
    QSqlQuery consulta(conexion);
    consulta.prepare(QStringLiteral("UPDATE TGENERAL SET RutaURL = ?"));
    consulta.addBindValue(direccion);
    ASSERT_TRUE(consulta.exec());
  }
  QSqlDatabase::removeDatabase(QStringLiteral("lec"));
}

TEST_F(ActualizacionPrueba, TheSubmissionPageIsWrittenEscapedInTheTemporaryFolderAndOpened) {
  // The address holds &, ', < and >, which have a meaning in HTML. The quote matters most, since
  // the page puts the address between single quotes and a bare one would end the attribute early.
  GuardarDireccionPresentacion(bases_.lec(), QStringLiteral("https://h.example/p?a=1&b='x'<y>"));
  ExploradorPrueba explorador;
  AbrirURLPresentacion(nullptr);
  EXPECT_EQ(RutaPaginaPresentacion(),
            QDir(temporal_.path()).filePath(QStringLiteral("temphtm.HTM")));
  // Fatal on purpose, because the next line reads the first element.
  ASSERT_EQ(explorador.abiertas.size(), 1);
  // The browser is given the local page, not the address itself; the page then posts its form to
  // the address on loading.
  EXPECT_EQ(explorador.abiertas.first(), QUrl::fromLocalFile(RutaPaginaPresentacion()));
  QFile pagina(RutaPaginaPresentacion());
  ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
  EXPECT_EQ(
      pagina.readAll(),
      QByteArray("<HTML>  <BODY ONLOAD='document.formulario.submit();'>  <FORM NAME='formulario' "
                 "action='https://h.example/p?a=1&amp;b=&#39;x&#39;&lt;y&gt;' method=post>  "
                 "</FORM></BODY> </HTML>"));
}

TEST_F(ActualizacionPrueba, ASubmissionAddressThatIsNoWebAddressOpensNothing) {
  for (const char* direccion : {"javascript:alert(1)", "file:///etc/passwd", ""}) {
    GuardarDireccionPresentacion(bases_.lec(), QString::fromLatin1(direccion));
    ExploradorPrueba explorador;
    AbrirURLPresentacion(nullptr);
    EXPECT_TRUE(explorador.abiertas.isEmpty()) << direccion;
    // The address is judged before the page is written, so a refused one leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(RutaPaginaPresentacion())) << direccion;
  }
}

}  // namespace
