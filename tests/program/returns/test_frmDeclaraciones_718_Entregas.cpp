// The returns window handing over to the program's own records window, print
// and save dialog and import window, and those windows handing back, driven
// as a user does. Every window is opened by its name, as the program opens it.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ModelosImpresion.h"
#include "program/output/cImprGrabar.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"

namespace {

using Prueba::Hijo;

// Drives the returns window through each hand-over with real clicks and checks both ends of the
// trip. A test stores returns and invoices, opens the window and presses a command; Procesar then
// runs the queued unloading and opening, and EnPantalla looks the next window up by name. The
// shared state objects are compared with the stored return, and after the way back DeVuelta checks
// the list again. Procesar has to run after each press, since the windows change places through
// queued events.
class EntregasDeclaracionesTest : public VentanaDeclaracionesTest {
 protected:
  void SetUp() override {
    VentanaDeclaracionesTest::SetUp();
    Prueba::VigilarModales();
  }
  void TearDown() override {
    VentanaDeclaracionesTest::TearDown();
    // The name lookup covers the whole process, so a dialog left by a test that stopped early
    // could be found by the next one. Deleting inside the loop works because topLevelWidgets()
    // returns a list of its own.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == u"frmImprimirGrabar_718" || w->objectName() == u"frmImpDeclarados_718")
        delete w;
  }

  // Runs what the windows queued: their unloading and the opening of the
  // window that takes their place.
  static void Procesar() {
    // processEvents() alone does not carry out deleteLater(), hence the explicit DeferredDelete
    // pass. One round may queue work for the next, such as an unloading that opens a window, so
    // three are run.
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The window of that name on screen, or nullptr.
  static QWidget* EnPantalla(const char* nombre) {
    // Visibility is part of the match: a window that has been closed but not yet deleted still
    // bears its name.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String(nombre) && w->isVisible()) return w;
    return nullptr;
  }

  // Checks that the returns window is back in browse mode on return `clave`.
  static void DeVuelta(int32_t clave) {
    // An ASSERT here leaves only this helper, not the test that called it; the failure is still
    // recorded.
    QWidget* v = EnPantalla("frmDeclaraciones_718");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
    ASSERT_NE(Lista(v)->currentItem(), nullptr);
    EXPECT_EQ(Lista(v)->currentItem()->text(0).toInt(), clave);
    EXPECT_EQ(objListaDeclaraciones().CodDecla, clave);
  }

  // `n` issued invoices of return `csci`, with tax numbers of their own and
  // every field stored.
  void Emitidas(int32_t csci, int n) {
    // The recursion counts from 1 to `n`, so `n` = 3 gives tax numbers 00000001Z to 00000003Z and
    // invoices F-1 to F-3. Row 1 is produced before the limit is looked at, so `n` must be at
    // least 1. The two .arg calls fill %1 and %2; printf's own %08d has to come through them
    // untouched.
    bases_.EjecutarMod(
        QStringLiteral(
            "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, "
            "FDE, FDO, TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
            "SELECT %1, printf('%08dZ', i), '', 'CLIENTE', '', 0, '', 'E', 'A', 20140115, 0, "
            "2100, 10000, 0, 0, 0, 'F-' || i, '' FROM n")
            .arg(csci)
            .arg(n));
  }
};

TEST_F(EntregasDeclaracionesTest, RecordsWindowListsTheSelectedReturnAndItsCerrarComesBack) {
  // One record here against three in the second return: the row count alone tells which return the
  // records window lists.
  Emitidas(Declaracion(csde_, 2014, 1, "1", 1), 1);
  const int32_t segunda = Declaracion(csde_, 2014, 2, "1", 1);
  Emitidas(segunda, 3);
  QPointer<QWidget> v = Abrir();
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  Pulsar(v, "cmdEditarDeclarados");
  Procesar();
  // The returns window may be deleted or just hidden by now; the QPointer turns null in the first
  // case instead of dangling.
  EXPECT_TRUE(v.isNull() || !v->isVisible());
  QWidget* declarados = EnPantalla("frmDeclarados_718");
  ASSERT_NE(declarados, nullptr);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, segunda);
  auto* tabla = declarados->findChild<QTableView*>();
  ASSERT_NE(tabla, nullptr);
  EXPECT_EQ(tabla->model()->rowCount(), 3);

  QTest::mouseClick(Hijo<QPushButton>(declarados, QStringLiteral("cmdCerrar")), Qt::LeftButton);
  Procesar();
  EXPECT_EQ(EnPantalla("frmDeclarados_718"), nullptr);
  DeVuelta(segunda);
}

TEST_F(EntregasDeclaracionesTest, CdOpensThePrintDialogOnTheReturnAndCancelarComesBack) {
  Declaracion(csde_, 2014, 1, "1", 1);
  // Year, period and sequence number all differ from the first return's (2015, 3, 2 against 2014,
  // 1, 1), so a dialog opened on the wrong return fails the checks below.
  const int32_t grande = Declaracion(csde_, 2015, 3, "1", 2);
  Emitidas(grande, 23998);
  QPointer<QWidget> v = Abrir();
  Lista(v)->setCurrentItem(Lista(v)->topLevelItem(1));
  Pulsar(v, "cmdCD");
  Procesar();
  EXPECT_TRUE(v.isNull() || !v->isVisible());
  QWidget* dialogo = EnPantalla("frmImprimirGrabar_718");
  ASSERT_NE(dialogo, nullptr);
  EXPECT_EQ(objListaDeclaraciones().CDDVD, 2);
  EXPECT_EQ(objListaDeclaraciones().CodDecla, grande);
  const cImprGrabar& impresion = objImprGrabar();
  EXPECT_EQ(impresion.ProcImprimir, 1);
  EXPECT_EQ(impresion.Ejercicio, 2015);
  EXPECT_EQ(impresion.Periodo, 3);
  EXPECT_EQ(impresion.Periodicidad, 1);
  auto caja = [dialogo](const char* nombre) {
    return Hijo<QLineEdit>(dialogo, QString::fromLatin1(nombre))->text();
  };
  EXPECT_EQ(caja("txtEjercicio"), QStringLiteral("2015"));
  EXPECT_EQ(caja("txtPeriodo"), NombrePeriodo(3, 1).Texto());
  EXPECT_EQ(caja("txtNoSeq"), QStringLiteral("2"));
  EXPECT_EQ(caja("txtDeclarados"), QStringLiteral("23998"));
  EXPECT_EQ(caja("txtNifDeclarante"), QStringLiteral("11111111H"));

  QTest::mouseClick(Hijo<QPushButton>(dialogo, QStringLiteral("cmdCancelar")), Qt::LeftButton);
  Procesar();
  EXPECT_EQ(EnPantalla("frmImprimirGrabar_718"), nullptr);
  DeVuelta(grande);
}

TEST_F(EntregasDeclaracionesTest, ImportOpensOnTheReturnAndCerrarComesBack) {
  // The only return in the list, so no row is chosen by hand. Its arguments come back below as
  // year 2014, period 6 and periodicity 2.
  const int32_t clave = Declaracion(csde_, 2014, 6, "2", 1);
  QPointer<QWidget> v = Abrir();
  Pulsar(v, "cmdImpdeclarados");
  Procesar();
  EXPECT_TRUE(v.isNull() || !v->isVisible());
  QWidget* importacion = EnPantalla("frmImpDeclarados_718");
  ASSERT_NE(importacion, nullptr);
  const cImportacion& estado = objImportacion();
  EXPECT_EQ(estado.OpeDeImp, 2);
  EXPECT_EQ(estado.CodDecla, clave);
  EXPECT_EQ(estado.CodDte, csde_);
  EXPECT_EQ(estado.Ejercicio, 2014);
  EXPECT_EQ(estado.Periodicidad, 2);
  EXPECT_EQ(estado.Periodo, 6);

  QTest::mouseClick(Hijo<QPushButton>(importacion, QStringLiteral("cmdCerrar")), Qt::LeftButton);
  Procesar();
  EXPECT_EQ(EnPantalla("frmImpDeclarados_718"), nullptr);
  DeVuelta(clave);
}

}  // namespace
