/*
 * Compares the main window's menus and toolbar with the stored declarants, the stored language and
 * the functions that switch commands on and off. A test stores the declarants it needs, opens the
 * window through the base fixture and reads the live actions by object name. Recientes() and
 * EstadoBotones() turn the recent items and the toolbar into plain lists that can be compared
 * whole. The tests that go through both languages open a window for each one and destroy it before
 * the next, as the fixture holds one window at a time.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <vector>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/principal/MenusMDI718.h"
#include "tests/support/program/PrincipalPrueba.h"

namespace {

// Tax number and name, in the order the tests store them. The order matters: the recent items run
// from the last stored back to the first, and the expected captions are written out from that.
const std::pair<const char*, const char*> kSeis[] = {
    {"12345678Z", "ARRIETA GOÑI MIREN"},          {"11111111H", "ZUBIZARRETA S.L."},
    {"22222222J", "BERRIOZABAL ETXEBERRIA JON"},  {"33333333P", "OLANO Y ASOCIADOS S.A."},
    {"44444444A", "GARAIKOETXEA URIARTE AINHOA"}, {"55555555K", "TALLERES ARANBURU S.COOP."},
};

// Gives the tests the recent items and the toolbar as lists, and pictures of the window on
// request.
class Menus : public PrincipalPrueba {
 protected:
  // The visible recent items, in menu order.
  QStringList Recientes() const {
    // The search stays inside the declarant menu, where the prefix mnuD fits just mnuD1 to mnuD4.
    // Over the whole window it would also catch mnuDescripAsisOnline.
    QStringList textos;
    for (QAction* a : Menu("mnuDeclarante")->actions())
      if (a->objectName().startsWith(QStringLiteral("mnuD")) && a->isVisible()) textos << a->text();
    return textos;
  }
  // One value per button in toolbar order: new, open, delete, help, exit.
  QList<bool> EstadoBotones() const {
    QList<bool> estado;
    for (QAction* b : Botones()) estado << b->isEnabled();
    return estado;
  }

  // With M718_CAPTURAS set to a folder, the main window is saved there as
  // `nombre`.png: above as it stands, below with its declarant menu open,
  // each under a band with the window's caption.
  void Capturar(const QString& nombre) {
    // With the variable unset or empty this returns before resizing the window or writing a file,
    // so an ordinary run leaves nothing behind.
    const QString carpeta = qEnvironmentVariable("M718_CAPTURAS");
    if (carpeta.isEmpty()) return;
    ventana_->resize(760, 300);
    ventana_->show();
    // Lets the resize and the show take effect, since both the picture and the position of the
    // menu title depend on the finished layout.
    QCoreApplication::processEvents();
    const QPixmap cerrada = ventana_->grab();
    QMenu* menu = Menu("mnuDeclarante");
    // The lower left corner of the menu's title in window coordinates. It is used twice: turned
    // into screen coordinates to pop the menu up, and as it stands to paint the menu into the
    // picture.
    const QPoint esquina = ventana_->menuBar()->mapTo(
        ventana_.get(), ventana_->menuBar()->actionGeometry(menu->menuAction()).bottomLeft());
    menu->popup(ventana_->mapToGlobal(esquina));
    QCoreApplication::processEvents();
    QPixmap abierta = ventana_->grab();
    // An open menu is a window of its own and does not appear in the main window's grab, so it is
    // painted on top. The temporary painter ends with this statement, which leaves the pixmap free
    // to be drawn from below.
    QPainter(&abierta).drawPixmap(esquina, menu->grab());
    menu->hide();

    // For a grab of 760 by 300, `alto` is 300 + 26 = 326, the picture is 760 by 2 * 326 + 10 =
    // 662, and the second band starts at 326 + 10 = 336.
    const int banda = 26, ancho = cerrada.width(), alto = cerrada.height() + banda;
    QPixmap imagen(ancho, 2 * alto + 10);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    int arriba = 0;
    for (const QPixmap& vista : {cerrada, abierta}) {
      pintor.fillRect(0, arriba, ancho, banda, QColor(0x30, 0x48, 0x68));
      pintor.setPen(Qt::white);
      pintor.drawText(QRect(8, arriba, ancho - 16, banda), Qt::AlignVCenter | Qt::AlignLeft,
                      ventana_->windowTitle());
      pintor.drawPixmap(0, arriba + banda, vista);
      arriba += alto + 10;
    }
    // The painter has to let go of the pixmap before it is saved.
    pintor.end();
    QDir().mkpath(carpeta);
    EXPECT_TRUE(imagen.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))));
  }
};

// With no declarant stored there is nothing to open or delete, so both commands are off in the
// menu and on the toolbar, and the separator under the recent items is hidden along with them.
TEST_F(Menus, NoDeclarantOpenAndDeleteOffNoRecentItems) {
  for (const char* idioma : {"C", "E"}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
    EXPECT_FALSE(Elemento("mnuEliDec")->isEnabled());
    EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled());
    EXPECT_EQ(EstadoBotones(), (QList<bool>{true, false, false, true, true}));
    EXPECT_TRUE(Recientes().isEmpty());
    EXPECT_FALSE(Elemento("mnuSep3")->isVisible());
    Capturar(QStringLiteral("principal-%1-sin-declarantes").arg(QLatin1String(idioma)));
    // Destroys this language's window before the next round opens another.
    ventana_.reset();
  }
}

// Six are stored and four are shown, so the two oldest drop out of the menu while still counting
// as declarants.
TEST_F(Menus, SixDeclarantsGiveFourRecentItemsNewestFirst) {
  Declarantes({kSeis[0], kSeis[1], kSeis[2], kSeis[3], kSeis[4], kSeis[5]});
  for (const char* idioma : {"C", "E"}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    EXPECT_EQ(Recientes(), (QStringList{
                               QStringLiteral("55555555K - TALLERES ARANBURU S.COOP."),
                               QStringLiteral("44444444A - GARAIKOETXEA URIARTE AINHOA"),
                               QStringLiteral("33333333P - OLANO Y ASOCIADOS S.A."),
                               QStringLiteral("22222222J - BERRIOZABAL ETXEBERRIA JON"),
                           }));
    // An item's data holds its declarant's number as text. The sixth one stored is in mnuD1 with
    // 6, and three places further down mnuD4 holds 3.
    EXPECT_EQ(Elemento("mnuD1")->data().toString(), QStringLiteral("6"));
    EXPECT_EQ(Elemento("mnuD4")->data().toString(), QStringLiteral("3"));
    EXPECT_TRUE(Elemento("mnuSep3")->isVisible());
    EXPECT_TRUE(Elemento("mnuAbrDec")->isEnabled());
    EXPECT_TRUE(Elemento("mnuEliDec")->isEnabled());
    EXPECT_EQ(EstadoBotones(), (QList<bool>{true, true, true, true, true}));
    // The counter covers the stored declarants, not just the four on show.
    EXPECT_EQ(objGeneral().ContadorDeclarantes, 6);
    Capturar(QStringLiteral("principal-%1-seis-declarantes").arg(QLatin1String(idioma)));
    ventana_.reset();
  }
}

// The window stays open while declarants are added one at a time. In round 5 the menu still has
// four items, and the first is the fifth declarant, kSeis[4].
TEST_F(Menus, OneRecentItemPerDeclarantUpToFour) {
  Abrir();
  for (size_t cuantos = 1; cuantos <= 5; ++cuantos) {
    Declarantes({kSeis[cuantos - 1]});
    // Brings the menu of the open window up to date with the row just stored.
    objGeneral().HabilitarMenu();
    // The type is spelled out because `cuantos` is a size_t and 4 an int, which std::min would not
    // accept together.
    EXPECT_EQ(Recientes().size(), std::min<qsizetype>(cuantos, 4)) << cuantos;
    EXPECT_EQ(Recientes().first(), QString::fromUtf8(kSeis[cuantos - 1].first) +
                                       QStringLiteral(" - ") +
                                       QString::fromUtf8(kSeis[cuantos - 1].second));
  }
}

// Qt takes a single & in a caption as the mark of an access key, so the name's own & must be
// doubled in text(). iconText(), which Qt derives from it, has the single & again.
TEST_F(Menus, AmpersandInANameIsShownAsItIs) {
  Declarantes({{"12345678Z", "PEREZ & HIJOS S.L."}});
  Abrir();
  EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - PEREZ && HIJOS S.L."));
  EXPECT_EQ(Elemento("mnuD1")->iconText(), QStringLiteral("12345678Z - PEREZ & HIJOS S.L."));
}

// Each caption is looked up at the language's base plus its id: mnuNueDec is string 123 in Spanish
// and 10123 in Basque. The ids are written out here, so moving a string in the table means
// changing this list too.
TEST_F(Menus, CaptionsComeFromTheStringTableInTheStoredLanguage) {
  struct Caso {
    const char* elemento;
    int id;
  } casos[] = {
      {"mnuDeclarante", 120},
      {"mnuNueDec", 123},
      {"mnuAbrDec", 124},
      {"mnuEliDec", 125},
      {"mnuSalir", 126},
      {"mnuUtilidades", 117},
      {"mnuValFichero", 318},
      {"mnuBackup", 115},
      {"mnuRestore", 116},
      {"mnuPreferencias", 118},
      {"mnuAsistenciaOnline", 128},
      {"mnuDescripAsisOnline", 129},
      {"mnuAsisOnline", 128},
      {"mnuAyuda", 113},
      {"mnuConInd", 119},
      {"mnuAcerca", 114},
  };
  for (const auto& [idioma, base] : {std::pair{"C", 0}, std::pair{"E", 10000}}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(base + 127));
    for (const Caso& c : casos) {
      const QString nombre = QString::fromLatin1(c.elemento);
      // Names of top-level menus find a QMenu. An item's name finds null, and its caption is then
      // read from the action.
      QMenu* menu = ventana_->findChild<QMenu*>(nombre);
      // A top-level menu's caption carries the access key added to it.
      const QString texto =
          menu ? QString(menu->title()).remove(u'&') : Elemento(c.elemento)->text();
      EXPECT_EQ(texto, TablaCadenas::Texto(base + c.id)) << c.elemento;
    }
    ventana_.reset();
  }
}

// The access letters must differ within one bar. In Spanish Ayuda takes Y because Asistencia has
// A; in Basque Aukerak takes U because Aitortzailea has A.
TEST_F(Menus, TopLevelMenusOpenWithAltAndALetterOrF10) {
  for (const auto& [idioma, titulos] :
       {std::pair{"C", QStringList{"&Declarante", "&Utilidades", "&Asistencia on-line", "A&yuda"}},
        std::pair{"E",
                  QStringList{"&Aitortzailea", "A&ukerak", "&On-line laguntza", "&Laguntza"}}}) {
    SCOPED_TRACE(idioma);
    Abrir(idioma);
    QStringList vistos;
    for (QAction* a : ventana_->menuBar()->actions()) vistos << a->text();
    EXPECT_EQ(vistos, titulos);
    ventana_.reset();
  }
  // The loop destroyed its last window, so the key test opens a new one, shown and made active so
  // that it can take the key press.
  Abrir();
  ventana_->show();
  QApplication::setActiveWindow(ventana_.get());
  QTest::keyClick(ventana_.get(), Qt::Key_F10);
  EXPECT_EQ(ventana_->menuBar()->activeAction(), Menu("mnuDeclarante")->menuAction());
}

// Pins the order of the items, separators included, by object name. The names are joined into one
// string so that a failure shows the whole order.
TEST_F(Menus, MenuBarOrderAndItemsInDisplayOrder) {
  Abrir();
  QStringList titulos;
  for (QAction* a : ventana_->menuBar()->actions()) titulos << a->menu()->objectName();
  EXPECT_EQ(titulos,
            (QStringList{QStringLiteral("mnuDeclarante"), QStringLiteral("mnuUtilidades"),
                         QStringLiteral("mnuAsistenciaOnline"), QStringLiteral("mnuAyuda")}));
  const auto nombres = [this](const char* menu) {
    QStringList n;
    for (QAction* a : Menu(menu)->actions()) n << a->objectName();
    return n.join(u' ');
  };
  EXPECT_EQ(nombres("mnuDeclarante"),
            QStringLiteral(
                "mnuNueDec mnuAbrDec mnuEliDec mnuSep2 mnuD1 mnuD2 mnuD3 mnuD4 mnuSep3 mnuSalir"));
  EXPECT_EQ(nombres("mnuUtilidades"),
            QStringLiteral("mnuValFichero mnuSep mnuBackup mnuRestore separa1 mnuPreferencias"));
  EXPECT_EQ(nombres("mnuAsistenciaOnline"), QStringLiteral("mnuDescripAsisOnline mnuAsisOnline"));
  EXPECT_EQ(nombres("mnuAyuda"), QStringLiteral("mnuConInd mnuAcerca"));
  // This order gives the positions in EstadoBotones() and the indexes into Botones() their
  // meaning.
  QStringList claves;
  for (QAction* b : Botones()) claves << b->data().toString();
  EXPECT_EQ(claves.join(u' '), QStringLiteral("Nuevo Abrir Eliminar Ayuda Salir"));
}

// Runs each switching function from the same starting state and compares the items, the menu
// titles and the toolbar with what it should leave on.
TEST_F(Menus, SwitchingOffAndOnByName) {
  Declarantes({kSeis[0]});
  Abrir();
  // One declarant is stored, so mnuD1 is there to stand for the recent items. separa1 is left out
  // and checked by itself, because the switching passes it by.
  const char* todos[] = {
      "mnuNueDec",     "mnuAbrDec", "mnuEliDec",  "mnuD1",           "mnuSalir",
      "mnuValFichero", "mnuBackup", "mnuRestore", "mnuPreferencias", "mnuDescripAsisOnline",
      "mnuAsisOnline", "mnuConInd", "mnuAcerca"};
  const char* titulos[] = {"mnuDeclarante", "mnuUtilidades", "mnuAsistenciaOnline", "mnuAyuda"};
  // `botones` is written out because it cannot be worked out from the menu rule: with all off but
  // help, the toolbar's exit button stays on while mnuSalir goes off.
  struct Caso {
    const char* nombre;
    void (*cambiar)();
    QList<bool> botones;
  } casos[] = {
      {"all off", DeshabilitarMenusYBotones, {false, false, false, false, false}},
      {"all off but help", DeshabilitarMenusSalvoAyuda, {false, false, false, true, true}},
      {"all on", HabilitarMenusYBotones, {true, true, true, true, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Puts the commands back first, so that what one case switched off does not carry over into
    // the next.
    objGeneral().HabilitarMenu();
    c.cambiar();
    // The expected state follows from which function ran. For DeshabilitarMenusSalvoAyuda `activo`
    // is false and `ayuda` true, so mnuAcerca is expected on and mnuBackup off.
    const bool activo = c.cambiar == HabilitarMenusYBotones;
    const bool ayuda = c.cambiar != DeshabilitarMenusYBotones;
    for (const char* n : todos) {
      const bool deAyuda = QByteArray(n) == "mnuConInd" || QByteArray(n) == "mnuAcerca";
      EXPECT_EQ(Elemento(n)->isEnabled(), activo || (deAyuda && ayuda)) << n;
    }
    for (const char* t : titulos) {
      const bool deAyuda = QByteArray(t) == "mnuAyuda";
      EXPECT_EQ(Menu(t)->menuAction()->isEnabled(), activo || (deAyuda && ayuda)) << t;
    }
    EXPECT_EQ(EstadoBotones(), c.botones);
    EXPECT_TRUE(Elemento("separa1")->isEnabled()) << "separa1 is not touched";
  }
  // HabilitarMenu() by itself must undo a switch-off, without a call to HabilitarMenusYBotones().
  DeshabilitarMenusSalvoAyuda();
  objGeneral().HabilitarMenu();
  EXPECT_TRUE(Elemento("mnuBackup")->isEnabled());
  EXPECT_EQ(EstadoBotones(), (QList<bool>{true, true, true, true, true}));
}

// With no declarant stored, open is off and new is on, so one item of each state is followed.
// Switching the window must leave both as they were, and above all must not turn open on when the
// window comes back.
TEST_F(Menus, WholeWindowOffAndOnKeepsItemStates) {
  Abrir();
  DeshabilitarPrincipal();
  EXPECT_FALSE(ventana_->isEnabled());
  EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled());
  HabilitarPrincipal();
  EXPECT_TRUE(ventana_->isEnabled());
  EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
}

}  // namespace
