/*
 * Follows the language window from the start of the program to what it leaves stored. The main
 * window opens it when the update flag is negative and not when it is 0 or 1. As it holds up the
 * start until it closes, each test registers its actions with CuandoAparezca before calling Abrir
 * or Form_Activate. Outcomes are checked in the user database and in the globals the program runs
 * on, because the two could differ.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/preferencias/frmIdioma_718.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

class IdiomaVentana : public PrincipalPrueba {
 protected:
  // Asks the database itself and not the program's copy in memory, so it shows what has really
  // been stored.
  int Guardado() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT ActOnline FROM tGeneral")).toInt();
  }
  QString IdiomaGuardado() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT Idioma FROM tGeneral"));
  }
};

TEST_F(IdiomaVentana, NeverChosenShowsTheBoxTickedAndStoresOneEvenWhenClosedWithTheCloseBox) {
  bool visto = false, marcada = false;
  // Taken while the window is still open: the flag must already be 1 by then, without waiting for
  // a button or for the closing.
  int guardadoAbierta = 0;
  CuandoAparezca(QStringLiteral("frmIdioma_718"), [&](QWidget* w) {
    visto = true;
    marcada = Hijo<QCheckBox>(w, QStringLiteral("chkActOnline"))->isChecked();
    guardadoAbierta = Guardado();
    w->close();
  });
  Abrir("C", -1);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(marcada);
  EXPECT_EQ(guardadoAbierta, 1);
  EXPECT_EQ(Guardado(), 1);
  EXPECT_EQ(IdiomaGuardado(), QStringLiteral("C"));
  // The next start does not ask again.
  ventana_.reset();
  // Reloads the globals from the database as a new start does, so the 1 below comes from what was
  // stored.
  LeerPreferencias();
  EXPECT_EQ(objActOnline().ActOnline, 1);
}

TEST_F(IdiomaVentana, MinusTwoStoresNothingAndTheWindowComesBackAtTheNextStart) {
  for (int arranque = 0; arranque < 2; ++arranque) {
    // Starts as true so that the later check for false proves the box was really read.
    bool visto = false, marcada = true;
    CuandoAparezca(QStringLiteral("frmIdioma_718"), [&](QWidget* w) {
      visto = true;
      marcada = Hijo<QCheckBox>(w, QStringLiteral("chkActOnline"))->isChecked();
      w->close();
    });
    if (arranque == 0) {
      Abrir("C", -2);
    } else {
      // The second start does not use Abrir, which is given a flag, so that it depends on what the
      // first one left in the database. The old main window goes first.
      ventana_.reset();
      LeerPreferencias();
      ventana_ = std::make_unique<MDI718>();
      ventana_->Form_Activate();
    }
    EXPECT_TRUE(visto) << arranque;
    EXPECT_FALSE(marcada);
    EXPECT_EQ(Guardado(), -2);
  }
}

TEST_F(IdiomaVentana, EachButtonStoresTheLanguageAndRecaptionsTheMainWindow) {
  // Each case starts in the other language, so an unchanged value would be noticed. Strings are
  // found by adding the language's base to their number: 127 is the Castilian title and 10000 +
  // 127 = 10127 the Basque one.
  const struct {
    const char* boton;
    const char* antes;
    const char* codigo;
    int32_t base;
    int titulo;
  } casos[] = {{"cmdCastellano", "E", "C", 0, 127}, {"cmdEuskara", "C", "E", 10000, 10127}};
  for (const auto& caso : casos) {
    bool menusApagados = false;
    CuandoAparezca(QStringLiteral("frmIdioma_718"), [&](QWidget* w) {
      // While it is up only help and exit are on.
      menusApagados =
          !Elemento("mnuPreferencias")->isEnabled() && Elemento("mnuConInd")->isEnabled();
      // The click also closes the window: nothing else here does, and Abrir returns only after
      // that.
      Hijo<QPushButton>(w, QString::fromLatin1(caso.boton))->click();
    });
    Abrir(caso.antes, -1);
    EXPECT_TRUE(menusApagados);
    EXPECT_EQ(IdiomaGuardado(), QString::fromLatin1(caso.codigo));
    EXPECT_EQ(BaseIdioma, caso.base);
    EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(caso.titulo));
    // The ampersand marks the menu's shortcut letter and may stand in the title, so it is removed
    // before comparing.
    EXPECT_EQ(Menu("mnuUtilidades")->title().remove(u'&'), TablaCadenas::Texto(caso.base + 117));
    EXPECT_TRUE(Elemento("mnuPreferencias")->isEnabled());
    ventana_.reset();
  }
}

TEST_F(IdiomaVentana, AStoredFlagShowsNoWindow) {
  for (int bandera : {0, 1}) {
    Abrir("C", bandera);
    // No action waits for the window here, so the open top-level widgets are searched by name.
    for (const QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible() && w->objectName() == QStringLiteral("frmIdioma_718"));
    ventana_.reset();
  }
}

TEST_F(IdiomaVentana, AFaultStoringTheLanguageGoesToTheErrorWindowAndLeavesTheWindowOpen) {
  QTemporaryDir temporal;  // the error log goes to the temporary folder
  const QByteArray temporalAnterior = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporal.path().toUtf8());
  QString error;
  bool abiertaTrasElFallo = false;
  CuandoAparezca(QStringLiteral("frmIdioma_718"), [&](QWidget* w) {
    // The user database's path points to a file that does not exist just for the click, so storing
    // fails. It is put back before the window closes, as the later steps need the real database.
    const QString base = RutaMdbMod;
    RutaMdbMod = bases_.Ruta(QStringLiteral("no-existe.mdb"));
    // Registered before the click, because the error window opens during it and would block until
    // closed.
    CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* v) {
      error = Hijo<QPlainTextEdit>(v, QStringLiteral("txtError_3"))->toPlainText();
      v->close();
    });
    Hijo<QPushButton>(w, QStringLiteral("cmdEuskara"))->click();
    abiertaTrasElFallo = w->isVisible();
    RutaMdbMod = base;
    w->close();
  });
  // With flag 0 the language window stays away, so the action registered above waits for the
  // second start. There -2 is set in memory only, which brings the window up.
  Abrir("C", 0);
  ventana_.reset();
  objActOnline().ActOnline = -2;
  ventana_ = std::make_unique<MDI718>();
  ventana_->Form_Activate();
  qputenv("TMPDIR", temporalAnterior);
  EXPECT_TRUE(abiertaTrasElFallo);
  EXPECT_FALSE(error.isEmpty());
  // The failed choice of Basque must leave no trace in any of three places: the stored language,
  // the one in memory and the base for strings.
  EXPECT_EQ(IdiomaGuardado(), QStringLiteral("C"));
  EXPECT_EQ(objGeneral().IDI(), QStringLiteral("C"));
  EXPECT_EQ(BaseIdioma, 0);
}

TEST(frmIdioma_718, FixedTextsAndTheInformationBoxThatGrowsTheWindow) {
  frmIdioma_718 ventana;
  // No title text, and not the program's name in its place either.
  EXPECT_EQ(ventana.windowTitle(), QStringLiteral(" "));
  EXPECT_EQ(Hijo<QLabel>(&ventana, QStringLiteral("lblTitulo"))->text(),
            QStringLiteral("DECLARACIÓN / AITORPENA 718"));
  EXPECT_EQ(Hijo<QLabel>(&ventana, QStringLiteral("lblVersion"))->text(),
            QStringLiteral("v") + VersionPrograma);
  // Line breaks become blanks first, so the wording is checked and not where it wraps.
  EXPECT_EQ(Hijo<QCheckBox>(&ventana, QStringLiteral("chkActOnline"))->text().replace(u'\n', u' '),
            QStringLiteral(
                "¿desea que se le informe sobre la existencia de actualizaciones cada vez que se "
                "inicie el programa?"));
  auto* info = Hijo<QPlainTextEdit>(&ventana, QStringLiteral("txtVerInfo"));
  EXPECT_EQ(info->toPlainText(),
            QStringLiteral("Admite importación de declaraciones con formato estatal.\n"
                           "Aukera ematen du formatu estataleko aitorpenak inportatzeko.\n"));
  // Needed before the visibility checks: a child of a window not yet shown counts as invisible
  // whatever its own state.
  ventana.show();
  EXPECT_FALSE(info->isVisible());
  const int alto = ventana.height();
  auto* boton = Hijo<QToolButton>(&ventana, QStringLiteral("cmdVerInf"));
  boton->click();
  EXPECT_TRUE(info->isVisible());
  // The window grows by the box and a fixed margin, which keeps the rest of the layout in place
  // above it.
  EXPECT_EQ(ventana.height(), alto + info->height() + Pixeles(100));
  auto* linea = ventana.findChild<QWidget*>(QStringLiteral("lnLinea"));
  EXPECT_TRUE(linea->isVisible());
  EXPECT_EQ(info->y(), linea->y() + linea->height() + Pixeles(50));
  EXPECT_LE(info->geometry().bottom(), ventana.height());
  boton->click();
  EXPECT_FALSE(info->isVisible());
  EXPECT_FALSE(linea->isVisible());
  // A second click must undo the growth exactly; otherwise the window would creep in size with
  // each pair of clicks.
  EXPECT_EQ(ventana.height(), alto);
}

}  // namespace
