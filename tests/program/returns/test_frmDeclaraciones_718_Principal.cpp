// The returns window inside the main window: opened from the recent
// declarants and from Abrir, and closed with Cerrar or with its close box,
// which give the main window back its commands or show the declarant list
// again.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "tests/program/returns/DeclaracionesPrincipalPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::Hijo;

class DeclaracionesPrincipalTest : public DeclaracionesPrincipalPrueba {
 protected:
  int Abiertas() const {
    return static_cast<int>(ventana_->AreaDocumentos()->subWindowList().size());
  }

  // Leaves the returns window `v` by its Cerrar button or by its frame's
  // close box.
  static void Cerrar(QWidget* v, bool conMarco) {
    if (conMarco)
      qobject_cast<QMdiSubWindow*>(v->parentWidget())->close();
    else
      QTest::mouseClick(Hijo<QPushButton>(v, QStringLiteral("cmdCerrar")), Qt::LeftButton);
    Procesar();
  }

  // Abrir with more than one declarant: the first one chosen in the list,
  // whose returns window comes up.
  void AbrirDesdeLista() {
    Pulsar("mnuAbrDec");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
    auto* lista = Hijo<QTreeView>(Activa(), QStringLiteral("lsvDeclarantes"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 2)).center());
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdAceptar")), Qt::LeftButton);
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  }

  // The returns window of a recent entry, its header accepted unchanged, so
  // that it browses.
  void AbrirReciente(const char* entrada) {
    Pulsar(entrada);
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdAceptar")), Qt::LeftButton);
    Procesar();
  }

  // Only help and exit are offered while a working window is open.
  void ComandosDeshabilitados() {
    for (const char* nombre : {"mnuNueDec", "mnuAbrDec", "mnuEliDec"})
      EXPECT_FALSE(Elemento(nombre)->isEnabled()) << nombre;
    EXPECT_TRUE(Elemento("mnuConInd")->isEnabled());
  }
  void ComandosHabilitados() {
    for (const char* nombre : {"mnuNueDec", "mnuAbrDec", "mnuEliDec"})
      EXPECT_TRUE(Elemento(nombre)->isEnabled()) << nombre;
  }
};

TEST_F(DeclaracionesPrincipalTest, RecentEntriesOpenTheirDeclarantsReturnInTheHeaderEditor) {
  for (const char* nif : {"11111111H", "22222222J", "33333333P", "44444444A", "55555555K"})
    Declarante(nif, "EMPRESA", 2);
  Abrir();
  Prueba::Activar(ventana_.get());
  for (const char* reciente : {"mnuD1", "mnuD2", "mnuD3", "mnuD4"}) {
    SCOPED_TRACE(reciente);
    QAction* entrada = Elemento(reciente);
    ASSERT_TRUE(entrada->isVisible());
    const QString nif = entrada->text().section(QStringLiteral(" - "), 0, 0);
    entrada->trigger();
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QWidget* v = Activa();
    EXPECT_EQ(objDeclarante().CODDEC, entrada->data().toInt());
    EXPECT_EQ(objDeclarante().Modo, cDeclarante::kAbierto);
    EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtNIF"))->text(), nif);
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kEdicion);
    EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("frmNue"))->isVisible());
    EXPECT_FALSE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
    EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtNueEje"))->text(), "2014");
    ComandosDeshabilitados();
    // Accepted unchanged, the header editor gives way to the list.
    QTest::mouseClick(Hijo<QPushButton>(v, QStringLiteral("cmdAceptar")), Qt::LeftButton);
    Procesar();
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    EXPECT_EQ(v->findChild<QTreeWidget*>(QStringLiteral("lsvDeclaraciones"))->topLevelItemCount(),
              2);
    Cerrar(v, false);
    EXPECT_EQ(Abiertas(), 0);
    ComandosHabilitados();
  }
}

TEST_F(DeclaracionesPrincipalTest, AbrirWithOneDeclarantAndCerrarOrTheCloseBoxGiveTheCommandsBack) {
  const int32_t clave = Declarante("11111111H", "EMPRESA", 2);
  Abrir();
  Prueba::Activar(ventana_.get());
  for (const bool conMarco : {false, true}) {
    SCOPED_TRACE(conMarco ? "close box" : "Cerrar");
    Pulsar("mnuAbrDec");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QWidget* v = Activa();
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    EXPECT_EQ(objListaDeclaraciones().Procedencia, 0);
    EXPECT_EQ(v->findChild<QTreeWidget*>(QStringLiteral("lsvDeclaraciones"))->topLevelItemCount(),
              2);
    EXPECT_EQ(v->findChild<QLineEdit*>(QStringLiteral("txtNombre"))->text(), "EMPRESA");
    ComandosDeshabilitados();
    Cerrar(v, conMarco);
    EXPECT_EQ(Abiertas(), 0);
    ComandosHabilitados();
    // The declarant stays current, its other fields cleared.
    EXPECT_EQ(objDeclarante().CODDEC, clave);
    EXPECT_EQ(objDeclarante().Modo, cDeclarante::kNinguno);
    EXPECT_EQ(objDeclarante().NIF, QString());
  }
}

TEST_F(DeclaracionesPrincipalTest, ReachedThroughTheDeclarantListCerrarOrTheCloseBoxShowTheList) {
  Declarante("11111111H", "EMPRESA", 1);
  Declarante("22222222J", "OTRA", 1);
  Abrir();
  Prueba::Activar(ventana_.get());
  for (const bool conMarco : {false, true}) {
    SCOPED_TRACE(conMarco ? "close box" : "Cerrar");
    ASSERT_NO_FATAL_FAILURE(AbrirDesdeLista());
    EXPECT_EQ(objListaDeclaraciones().Procedencia, 1);
    Cerrar(Activa(), conMarco);
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
    EXPECT_EQ(Abiertas(), 1);
    ComandosDeshabilitados();
    // The list's own close gives the commands back.
    Activa()->close();
    Procesar();
    EXPECT_EQ(Abiertas(), 0);
    ComandosHabilitados();
  }
}

// A recent declarant is opened straight from the main window, whatever way
// the returns window was reached before: closing it shows no declarant list.
TEST_F(DeclaracionesPrincipalTest, ARecentDeclarantAfterTheDeclarantListClosesToTheMainWindow) {
  Declarante("11111111H", "EMPRESA", 1);
  Declarante("22222222J", "OTRA", 1);
  Abrir();
  Prueba::Activar(ventana_.get());
  ASSERT_NO_FATAL_FAILURE(AbrirDesdeLista());
  Cerrar(Activa(), false);
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
  Activa()->close();
  Procesar();
  ASSERT_EQ(Abiertas(), 0);

  for (const bool conMarco : {false, true}) {
    SCOPED_TRACE(conMarco ? "close box" : "Cerrar");
    ASSERT_NO_FATAL_FAILURE(AbrirReciente("mnuD1"));
    Cerrar(Activa(), conMarco);
    ASSERT_EQ(Abiertas(), 0) << NombreActiva().toStdString();
    ComandosHabilitados();
  }
}

}  // namespace

namespace {

// While the records of a return are open, no other declarant or return can
// become current under them: the main window offers help and exit only,
// as with every working window.
TEST_F(DeclaracionesPrincipalTest, TheRecordsWindowLeavesOnlyHelpAndExitOnUntilItGoesBack) {
  Declarante("11111111H", "EMPRESA", 2);
  Declarante("22222222J", "OTRA", 1);
  Abrir();
  Prueba::Activar(ventana_.get());
  ASSERT_NO_FATAL_FAILURE(AbrirReciente("mnuD1"));
  QWidget* v = Activa();
  QTest::mouseClick(Hijo<QPushButton>(v, QStringLiteral("cmdEditarDeclarados")), Qt::LeftButton);
  Procesar();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
  ComandosDeshabilitados();
  EXPECT_FALSE(Elemento("mnuD2")->isEnabled());
  QTest::mouseClick(Hijo<QPushButton>(Activa(), QStringLiteral("cmdCerrar")), Qt::LeftButton);
  Procesar();
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
  ComandosDeshabilitados();
  Cerrar(Activa(), false);
  ComandosHabilitados();
}

}  // namespace
