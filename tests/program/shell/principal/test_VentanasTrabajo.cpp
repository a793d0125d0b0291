// The working windows and the main window's commands: registered windows lock
// the commands, the last one to go brings them back, and the menu titles
// follow their items whatever switched the whole main window off and on.
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/principal/VentanasTrabajo.h"
#include "tests/support/program/PrincipalPrueba.h"

namespace {

// A declarant is stored so that open would be on by itself. When a test finds it off, the lock is
// the reason.
class VentanasTrabajoTest : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    Declarantes({{"12345678Z", "EMPRESA"}});
    Abrir();
  }

  // Looks at an item and at its menu title, since the two are separate actions and both must be
  // off.
  bool Bloqueado() const {
    return !Elemento("mnuNueDec")->isEnabled() && !Menu("mnuDeclarante")->menuAction()->isEnabled();
  }
  // The part that an ordinary working window leaves on: the help items, their title and the
  // toolbar's exit button.
  bool AyudaEncendida() const {
    return Elemento("mnuAcerca")->isEnabled() && Menu("mnuAyuda")->menuAction()->isEnabled() &&
           Elemento("tlbMDI_Salir")->isEnabled();
  }
};

TEST_F(VentanasTrabajoTest, TheLastWindowToGoBringsTheCommandsBack) {
  auto primera = std::make_unique<QWidget>();
  auto segunda = std::make_unique<QWidget>();
  AbrirVentanaTrabajo(primera.get());
  AbrirVentanaTrabajo(segunda.get());
  EXPECT_TRUE(Bloqueado());
  EXPECT_TRUE(AyudaEncendida());

  CerrarVentanaTrabajo(primera.get());
  // Refreshing the menu normally switches commands on, but it must not break the lock of the
  // window still open.
  objGeneral().HabilitarMenu();
  Procesar();
  EXPECT_TRUE(Bloqueado()) << "a window is still open";

  segunda.reset();  // destroyed without closing
  EXPECT_TRUE(Bloqueado()) << "back once the handler has returned";
  // The release waits for the event loop, which is why the commands were still locked just above.
  Procesar();
  EXPECT_FALSE(HayVentanasTrabajo());
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled());
  EXPECT_TRUE(Elemento("mnuAbrDec")->isEnabled());
  EXPECT_TRUE(Menu("mnuDeclarante")->menuAction()->isEnabled());
}

// No events run between the first window going and the second registering, so the release left
// pending by the first must find the second and keep the lock.
TEST_F(VentanasTrabajoTest, AWindowHandingOverToAnotherNeverLetsTheCommandsOn) {
  auto primera = std::make_unique<QWidget>();
  AbrirVentanaTrabajo(primera.get());
  primera.reset();
  auto segunda = std::make_unique<QWidget>();
  AbrirVentanaTrabajo(segunda.get());
  Procesar();
  EXPECT_TRUE(Bloqueado());
  segunda.reset();
  Procesar();
  EXPECT_FALSE(Bloqueado());
}

TEST_F(VentanasTrabajoTest, TheAboutWindowSwitchesEvenHelpOffAndGivesItBack) {
  auto trabajo = std::make_unique<QWidget>();
  AbrirVentanaTrabajo(trabajo.get());
  {
    QWidget acerca;
    // The stricter lock lies over the one `trabajo` already holds. When `acerca` goes at the end
    // of the block, the milder lock is back at once, without waiting for events.
    AbrirVentanaTrabajo(&acerca, BloqueoPrincipal::kTodo);
    EXPECT_FALSE(Elemento("mnuAcerca")->isEnabled());
    EXPECT_FALSE(Elemento("tlbMDI_Salir")->isEnabled());
    EXPECT_FALSE(Menu("mnuAyuda")->menuAction()->isEnabled());
  }
  EXPECT_TRUE(Bloqueado());
  EXPECT_TRUE(AyudaEncendida());
  trabajo.reset();
  Procesar();
  EXPECT_FALSE(Bloqueado());
}

TEST_F(VentanasTrabajoTest, TitlesFollowTheirItemsWhenTheMainWindowTakesInputAgain) {
  auto trabajo = std::make_unique<QWidget>();
  AbrirVentanaTrabajo(trabajo.get());
  DeshabilitarPrincipal();
  // Taking input again must not light the titles whose items `trabajo` still keeps off.
  HabilitarPrincipal();
  for (const char* titulo : {"mnuDeclarante", "mnuUtilidades", "mnuAsistenciaOnline"})
    EXPECT_FALSE(Menu(titulo)->menuAction()->isEnabled()) << titulo;
  EXPECT_TRUE(Menu("mnuAyuda")->menuAction()->isEnabled());
  trabajo.reset();
  Procesar();
}

}  // namespace
