// The main window's declarant commands: new, open and delete, from the menu
// and from the toolbar. The windows they open are reached by name only, as
// the shell reaches them; the models they set are read where they live.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"
#include "tests/support/program/VentanaPrograma.h"

namespace {

// Each test begins with no declarant open and with a blank widget registered under the returns
// window's name, so opening the returns needs none of that window's own code.
class DeclarantesPrincipalTest : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    Prueba::VigilarModales();
    // The returns window stands in as an empty window of its name.
    RegistroVentanas::Registrar(QStringLiteral("frmDeclaraciones_718"),
                                [](QWidget* padre) -> QWidget* { return new QWidget(padre); });
    // The declarant model starts with nothing open.
    objDeclarante().CODDEC = 0;
    objDeclarante().Modo = cDeclarante::kNinguno;
  }
  // The name is registered for the whole process, so it has to be handed back to the real window
  // class or later tests would get the blank widget.
  void TearDown() override {
    PrincipalPrueba::TearDown();
    Prueba::DevolverVentana<frmDeclaraciones_718>("frmDeclaraciones_718");
  }
};

// Follows a first declarant from an empty database to the menu: open is off, the form is filled
// and accepted, and the stored declarant then turns open on and becomes mnuD1.
TEST_F(DeclarantesPrincipalTest, NewFromTheMenuCreatesADeclarantThatBecomesARecentEntry) {
  Abrir();
  Prueba::Activar(ventana_.get());
  EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
  Pulsar("mnuNueDec");
  Procesar();
  // ASSERT and not EXPECT, because the steps below look for boxes inside the active window and use
  // them unchecked.
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
  // While it works only help and exit are on.
  EXPECT_FALSE(Elemento("mnuNueDec")->isEnabled());
  EXPECT_TRUE(Elemento("mnuConInd")->isEnabled());

  QWidget* declarante = Activa();
  // Types into a box as a user would. Selecting the old text first makes the typing replace it
  // instead of adding to it.
  const auto escribir = [declarante](const char* caja, const char* texto) {
    auto* linea = declarante->findChild<QLineEdit*>(QLatin1String(caja));
    linea->setFocus();
    linea->selectAll();
    Prueba::Teclear(linea, QLatin1String(texto));
  };
  escribir("txtNIF", "12345678Z");
  escribir("txtNombre", "ACME");
  escribir("txtViaPub", "MAYOR");
  escribir("txtCPost", "20001");
  escribir("txtMunici", "DONOSTIA");
  // Accepting closes the form, so `declarante` must not be used after this click.
  declarante->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
  Procesar();
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  EXPECT_TRUE(Elemento("mnuD1")->isVisible());
  // The caption is the tax number, " - " and the name, joined from the two boxes typed above.
  EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - ACME"));
  EXPECT_TRUE(Elemento("mnuNueDec")->isEnabled());
  EXPECT_TRUE(Elemento("mnuAbrDec")->isEnabled());
}

// Two declarants are stored so that the open button has to show the list. With just one it would
// go straight to that declarant's returns. Buttons 0, 1 and 2 are new, open and delete.
TEST_F(DeclarantesPrincipalTest, TheToolbarButtonsRunTheThreeCommands) {
  Declarantes({{"12345678Z", "ACME"}, {"B12345674", "OTRA"}});
  Abrir();
  Prueba::Activar(ventana_.get());
  Botones()[0]->trigger();
  Procesar();
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
  Activa()->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
  Procesar();
  EXPECT_EQ(Activa(), nullptr);
  // Closing it without changes sets the commands again.
  EXPECT_TRUE(Elemento("mnuEliDec")->isEnabled());

  Botones()[1]->trigger();
  Procesar();
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
  // Open and delete share one list window, and AbrirBorrar tells them apart: 0 here for opening, 1
  // below for deleting.
  EXPECT_EQ(objDeclarante().AbrirBorrar, 0);
  EXPECT_EQ(objListaDeclaraciones().Procedencia, 1);
  Activa()->close();
  Procesar();

  Botones()[2]->trigger();
  Procesar();
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
  EXPECT_EQ(objDeclarante().AbrirBorrar, 1);
  EXPECT_EQ(
      Prueba::Hijo<QTreeView>(Activa(), QStringLiteral("lsvDeclarantes"))->model()->rowCount(), 2);
  Activa()->close();
  Procesar();
  EXPECT_TRUE(Elemento("mnuAbrDec")->isEnabled());
}

TEST_F(DeclarantesPrincipalTest, OpenWithOneDeclarantGoesStraightToItsReturns) {
  // A declarant as the declarant window stores it, every field set.
  bases_.EjecutarMod(
      QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, "
                     "letrad, escalerad, pisod, manod, codpostald, municipiod, telefonod, "
                     "nombrepd, telefonopd, nrep) VALUES ('12345678Z', 'ACME', 'CL', 'MAYOR', "
                     "0, '', '', '', '', 1001, 'GASTEIZ', '', '', '', '')"));
  // The row goes in before the main window opens, so the open command is already on when it is
  // pressed.
  Abrir();
  Prueba::Activar(ventana_.get());
  Pulsar("mnuAbrDec");
  Procesar();
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  // SetUp() left CODDEC at 0, so another value shows that the command loaded the stored declarant.
  EXPECT_NE(objDeclarante().CODDEC, 0);
  EXPECT_EQ(objDeclarante().Modo, 1);
  EXPECT_EQ(objDeclarante().nombre, QStringLiteral("ACME"));
  EXPECT_EQ(objListaDeclaraciones().Modo, 3);
  // Procedencia is 0 on this direct path, against the 1 that the toolbar test finds when the list
  // is shown.
  EXPECT_EQ(objListaDeclaraciones().Procedencia, 0);
}

TEST_F(DeclarantesPrincipalTest, OpenWithTwoDeclarantsShowsTheListInOpeningMode) {
  Declarantes({{"12345678Z", "ACME"}, {"B12345674", "OTRA"}});
  Abrir();
  Prueba::Activar(ventana_.get());
  Pulsar("mnuAbrDec");
  Procesar();
  EXPECT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
  EXPECT_EQ(objDeclarante().AbrirBorrar, 0);
  // The command that showed the list stays off while the list is up, so the menu cannot open a
  // second one.
  EXPECT_FALSE(Elemento("mnuAbrDec")->isEnabled());
}

}  // namespace
