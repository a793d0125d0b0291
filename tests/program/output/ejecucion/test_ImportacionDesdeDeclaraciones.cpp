// The import command of the returns window, in the main window: the returns
// window aims the import run state by property name at its selected return
// and hands over to the import window; leaving that gives the returns window
// back with its commands, and closing the returns window gives the main
// window back its menus. The file-validation window gives them back too.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

class ImportFromReturnsWindow : public PrincipalPrueba {
 protected:
  void SetUp() override {
    PrincipalPrueba::SetUp();
    Prueba::VigilarModales();
    bases_.EjecutarMod(QStringLiteral(
        "INSERT INTO TDeclarante (CSDE, dni_cifd, nombred, viad, domiciliod, numerod, letrad, "
        "escalerad, pisod, manod, codpostald, municipiod, telefonod, nombrepd, telefonopd, "
        "nrep) VALUES (4, '12345678Z', 'EMPRESA', 'CL', 'MAYOR', 0, '', '', '', '', 1001, "
        "'GASTEIZ', '', '', '', '')"));
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclaraciones (CSCI, CSDE, EJERCICIO, PERNUM, PERDAD, "
                       "SECDECI, COMP, SUST, DANT) VALUES (9, 4, 2014, 2, '1', 1, '', '', 0)"));
    objSelFichero().RutaPorDefecto = bases_.Ruta(QStringLiteral("LR14.txt"));
  }
  void TearDown() override {
    objSelFichero().RutaPorDefecto.clear();
    PrincipalPrueba::TearDown();
  }

  // The main window on screen and active, as the user has it, so that the
  // windows its commands open come up active in it.
  void Abrir() {
    PrincipalPrueba::Abrir();
    Prueba::Activar(ventana_.get());
  }

  static QPushButton* Boton(QWidget* ventana, const char* nombre) {
    return Prueba::Hijo<QPushButton>(ventana, QString::fromLatin1(nombre));
  }

  // The returns window of declarant 4, the only one, opened by Abrir, its
  // only return selected.
  QWidget* AbrirDeclaraciones() {
    Pulsar("mnuAbrDec");
    Procesar();
    QWidget* declaraciones = Activa();
    auto* lista = Prueba::Hijo<QTreeWidget>(declaraciones, QStringLiteral("lsvDeclaraciones"));
    lista->setCurrentItem(lista->topLevelItem(0));
    return declaraciones;
  }
};

TEST_F(ImportFromReturnsWindow, TheImportCommandAimsTheRunAtTheReturnAndOpensTheImportWindow) {
  Abrir();
  QWidget* declaraciones = AbrirDeclaraciones();
  Boton(declaraciones, "cmdImpdeclarados")->click();
  Procesar();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmImpDeclarados_718"));
  const cImportacion& estado = objImportacion();
  EXPECT_EQ(estado.OpeDeImp, 2);
  EXPECT_EQ(estado.CodDecla, 9);
  EXPECT_EQ(estado.CodDte, 4);
  EXPECT_EQ(estado.Ejercicio, 2014);
  EXPECT_EQ(estado.Periodo, 2);
  EXPECT_EQ(estado.Periodicidad, 1);
  // While it works only help and exit are on.
  EXPECT_FALSE(Elemento("mnuNueDec")->isEnabled());
  EXPECT_TRUE(Elemento("mnuConInd")->isEnabled());

  Boton(Activa(), "cmdCerrar")->click();
  Procesar();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  EXPECT_EQ(objDeclarante().CODDEC, 4);
  EXPECT_EQ(objDeclarante().NIF, QStringLiteral("12345678Z"));
  for (const char* boton : {"cmdImpdeclarados", "cmdEditarDeclarados", "cmdCerrar"})
    EXPECT_TRUE(Boton(Activa(), boton)->isEnabled()) << boton;

  Boton(Activa(), "cmdCerrar")->click();
  Procesar();
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  for (const char* elemento : {"mnuNueDec", "mnuAbrDec", "mnuValFichero"})
    EXPECT_TRUE(Elemento(elemento)->isEnabled()) << elemento;
}

TEST_F(ImportFromReturnsWindow, LeavingTheValidationGivesTheMenusBackEvenWhenTheDeclarantFails) {
  Abrir();
  objImportacion().CodDte = 4;
  // A column left empty by another program: the declarant no longer loads.
  bases_.EjecutarMod(QStringLiteral("UPDATE TDeclarante SET viad = NULL"));
  Pulsar("mnuValFichero");
  Procesar();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmValidacionFichero_718"));
  EXPECT_FALSE(Elemento("mnuNueDec")->isEnabled());
  bool avisado = false;
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&avisado](QWidget* w) {
    avisado = true;
    w->close();
  });
  Boton(Activa(), "cmdCerrar")->click();
  Procesar();
  EXPECT_TRUE(avisado);
  EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  for (const char* elemento : {"mnuNueDec", "mnuValFichero"})
    EXPECT_TRUE(Elemento(elemento)->isEnabled()) << elemento;
}

}  // namespace
