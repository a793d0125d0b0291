/*
 * Drives the preferences window through its radio buttons, check box and push buttons, and checks
 * what reaches the tGeneral table, the global language base and the main window's title. The first
 * two tests open it from the main window's menu; the last two build it directly. A handler given
 * to CuandoAparezca works the window while Pulsar is still running, so it has to be registered
 * before the menu entry is pressed.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/preferencias/frmPreferencias_718.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

class Preferencias : public PrincipalPrueba {
 protected:
  // Reads both columns back from the database and not from the window, as language, slash, check
  // box: "C/1" is Spanish with the online option on.
  QString Guardado() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT Idioma FROM tGeneral")) + u'/' +
           bases_.ConsultarMod(QStringLiteral("SELECT ActOnline FROM tGeneral"));
  }
};

TEST_F(Preferencias, AceptarStoresBothAndSwitchesTheMainWindowsLanguageAtOnce) {
  const struct {
    const char* antes;
    const char* opcion;
    bool casilla;
    const char* guardado;
    int titulo;
  } casos[] = {
      {"E", "optCast", true, "C/1", 127},
      {"C", "optEusk", false, "E/0", 10127},
      {"C", "optCast", false, "C/0", 127},  // accepted without changes: stored again
  };
  for (const auto& caso : casos) {
    Abrir(caso.antes);
    bool marcadaAlAbrir = false;
    // marcadaAlAbrir starts false, so a window that never appears fails the check below too.
    CuandoAparezca(QStringLiteral("frmPreferencias_718"), [&](QWidget* w) {
      const char* guardada =
          QString::fromLatin1(caso.antes) == QStringLiteral("C") ? "optCast" : "optEusk";
      marcadaAlAbrir = Hijo<QRadioButton>(w, QString::fromLatin1(guardada))->isChecked();
      Hijo<QRadioButton>(w, QString::fromLatin1(caso.opcion))->click();
      Hijo<QCheckBox>(w, QStringLiteral("chkActOnline"))->setChecked(caso.casilla);
      Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
    Pulsar("mnuPreferencias");
    EXPECT_TRUE(marcadaAlAbrir) << caso.antes;
    EXPECT_EQ(Guardado(), QString::fromLatin1(caso.guardado));
    // For "E" the caption number is 10000 higher than the Spanish one: 127 becomes 10127. A title
    // left over from before the change fails here in the first two cases.
    EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(caso.titulo));
    EXPECT_EQ(objActOnline().ActOnline, caso.casilla ? 1 : 0);
    ventana_.reset();
  }
}

TEST_F(Preferencias, CancelarStoresNothingAndKeepsTheLanguage) {
  Abrir("C");
  CuandoAparezca(QStringLiteral("frmPreferencias_718"), [&](QWidget* w) {
    Hijo<QRadioButton>(w, QStringLiteral("optEusk"))->click();
    Hijo<QCheckBox>(w, QStringLiteral("chkActOnline"))->setChecked(true);
    Hijo<QPushButton>(w, QStringLiteral("cmdCancelar"))->click();
  });
  Pulsar("mnuPreferencias");
  // The handler chose Basque and ticked the box before cancelling, so a window that stored on each
  // click would leave "E/1" here.
  EXPECT_EQ(Guardado(), QStringLiteral("C/0"));
  EXPECT_EQ(BaseIdioma, 0);
  EXPECT_EQ(ventana_->windowTitle(), TablaCadenas::Texto(127));
}

TEST_F(Preferencias, CaptionsFollowTheLanguageAndTheTitleDoesNot) {
  for (const char* idioma : {"C", "E"}) {
    Abrir(idioma);
    const int base = BaseIdioma;
    frmPreferencias_718 ventana;
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Preferencias"));
    // The same three labels serve both rounds: lblTitulo shows text 108 in Spanish and 10108 when
    // base is 10000.
    for (const auto& [nombre, id] :
         {std::pair{"lblTitulo", 108}, std::pair{"lblActualizaciones", 109},
          std::pair{"lblIdioma", 112}})
      EXPECT_EQ(Hijo<QLabel>(&ventana, QString::fromLatin1(nombre))->text(),
                TablaCadenas::Texto(base + id));
    EXPECT_TRUE(Hijo<QLabel>(&ventana, QStringLiteral("lblActAhora"))
                    ->text()
                    .contains(TablaCadenas::Texto(base + 110)));
    EXPECT_EQ(Hijo<QCheckBox>(&ventana, QStringLiteral("chkActOnline"))->text(),
              TablaCadenas::Texto(base + 111));
    EXPECT_EQ(Hijo<QPushButton>(&ventana, QStringLiteral("cmdAceptar"))->text(),
              TablaCadenas::Texto(base + 106));
    EXPECT_EQ(Hijo<QPushButton>(&ventana, QStringLiteral("cmdCancelar"))->text(),
              TablaCadenas::Texto(base + 107));
    EXPECT_EQ(Hijo<QRadioButton>(&ventana, QStringLiteral("optEusk"))->text(),
              QStringLiteral("Euskera"));
  }
}

TEST_F(Preferencias, AnActivationReloadsTheStoredValues) {
  Abrir("C", 1);
  frmPreferencias_718 ventana(ventana_.get());
  auto* casilla = Hijo<QCheckBox>(&ventana, QStringLiteral("chkActOnline"));
  auto* eusk = Hijo<QRadioButton>(&ventana, QStringLiteral("optEusk"));
  EXPECT_TRUE(casilla->isChecked());
  eusk->click();
  casilla->setChecked(false);
  // Sent straight to the window, which is never shown here, so the test needs no real change of
  // focus. sendEvent returns after the event is handled, and the checks can follow at once.
  QEvent activacion(QEvent::WindowActivate);
  QApplication::sendEvent(&ventana, &activacion);
  EXPECT_TRUE(casilla->isChecked());
  EXPECT_FALSE(eusk->isChecked());
  // The choice follows the reloaded option.
  Hijo<QPushButton>(&ventana, QStringLiteral("cmdAceptar"))->click();
  EXPECT_EQ(Guardado(), QStringLiteral("C/1"));
}

}  // namespace
