/*
 * Drives the invoice details of the record editor as a user would, entering text in its boxes and
 * picking from its lists, then compares the shared record objects with what the boxes show. Data
 * flows both ways: what is entered in a box is stored in the model, while a value these tests
 * write straight into the model is put in the boxes by PresentarDatos. Where a test needs a
 * certain language or number format, it sets it before opening the editor.
 */
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include "program/records/ctrDatosPro.h"
#include "program/shell/controles/Fechas.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Regional.h"

namespace {

using DatosFactura = EditorDeclaradoPrueba;

// Closes the wrong-date message each time it appears, counting, for as long
// as it lives.
class MensajesFecha {
 public:
  MensajesFecha() {
    // A timer also fires inside the event loop of a message, so it can close one that the test's
    // own code is waiting on.
    reloj_.setInterval(10);
    QObject::connect(&reloj_, &QTimer::timeout, [this] {
      // A closed message can remain among the top-level widgets for a while; asking for
      // isVisible() keeps it from being counted twice.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"msgFechaIncorrecta" && w->isVisible()) {
          ++vistos_;
          w->close();
        }
    });
    reloj_.start();
  }
  int vistos() const { return vistos_; }

 private:
  QTimer reloj_;
  int vistos_ = 0;
};

TEST_F(DatosFactura, ARefusedDateShowsOneMessageRestoresTheStoredDateAndKeepsTheFocus) {
  AbrirEditor();
  objDeclarado().FDE = 20140115;
  qobject_cast<ctrDatosPro*>(Factura())->PresentarDatos();
  MensajesFecha mensajes;
  auto* caja = EnEditor<CajaFecha>("txtFechaExp");
  EXPECT_EQ(caja->Text(), QStringLiteral("15/01/2014"));
  objDeclarado().Modificado = false;
  // April has 30 days, 2100 is no leap year, "13" is only the start of a date, and there is no day
  // or month 00.
  for (const char* cifras : {"31042012", "29022100", "13", "00002012"}) {
    const int antes = mensajes.vistos();
    Escribir("txtFechaExp", QString::fromLatin1(cifras));
    Procesar();
    EXPECT_EQ(mensajes.vistos() - antes, 1) << cifras;
    EXPECT_EQ(objDeclarado().FDE, 20140115) << cifras;
    EXPECT_EQ(caja->Text(), QStringLiteral("15/01/2014")) << cifras;
    // Asks the window for its focus widget, which, unlike QApplication's, does not depend on the
    // window being active.
    EXPECT_EQ(ventana_->window()->focusWidget(), caja) << cifras;
  }
  EXPECT_FALSE(objDeclarado().Modificado);
}

TEST_F(DatosFactura, DatesAreStoredAndAClearedBoxStoresZero) {
  AbrirEditor();
  // 2012 is a leap year, so 29 February is accepted and stored year first, as 20120229.
  Escribir("txtFechaOpe", QStringLiteral("29022012"));
  EXPECT_EQ(objDeclarado().FDO, 20120229);
  EXPECT_TRUE(objDeclarado().Modificado);
  Escribir("txtFechaOpe", QString());
  EXPECT_EQ(objDeclarado().FDO, 0);
  EXPECT_EQ(EnEditor<CajaFecha>("txtFechaOpe")->Text(), FechaVacia());
}

TEST_F(DatosFactura, InBasqueTheDateBoxesTakeYearMonthDay) {
  IdiomaPrueba idioma(kEuskera);
  AbrirEditor();
  EXPECT_EQ(EnEditor<CajaFecha>("txtFechaExp")->Mask(), QStringLiteral("####/##/##"));
  Escribir("txtFechaExp", QStringLiteral("20140115"));
  EXPECT_EQ(objDeclarado().FDE, 20140115);
  EXPECT_EQ(EnEditor<QLabel>("lblFechaExp")->text(), QStringLiteral("Jaulkipen data"));
}

TEST_F(DatosFactura, AmountsAreTakenAndZeroLeavesAnEmptyBox) {
  Prueba::Regional regional(QLocale(QLocale::Spanish, QLocale::Spain));
  AbrirEditor();
  Escribir("cnuBaseImp", QStringLiteral("1234,5"));
  EXPECT_DOUBLE_EQ(objDeclarado().BIMP(), 1234.5);
  EXPECT_EQ(EnEditor<QLineEdit>("cnuBaseImp")->text(), QStringLiteral("1.234,50"));
  Escribir("cnuBaseImp", QStringLiteral("0"));
  EXPECT_DOUBLE_EQ(objDeclarado().BIMP(), 0);
  EXPECT_TRUE(EnEditor<QLineEdit>("cnuBaseImp")->text().isEmpty());
  Escribir("cnuTipoImp", QStringLiteral("21"));
  EXPECT_FLOAT_EQ(objDeclarado().TIPOIMP(), 21.0f);
  Escribir("txtNumReg", QStringLiteral("R-1"));
  EXPECT_EQ(objDeclarado().NODEREG, QStringLiteral("R-1"));
}

TEST_F(DatosFactura, AKeyWithoutCashCriterionClearsTheCollectionDataButNotTheMark) {
  AbrirEditor();
  ElegirLibro("E");
  Elegir(EnEditor<BotonLista>("picOpe"), QStringLiteral("Z"));
  cDpfe& e = objDpfe();
  e.MC = QStringLiteral("C");
  e.FMC = 20140301;
  e.setIC(3);
  e.MAR = QStringLiteral("S");
  // Going from Z to the digit key 1 keeps the collection data; going on to the letter A clears MC,
  // FMC and IC but spares MAR.
  Elegir(EnEditor<BotonLista>("picOpe"), QStringLiteral("1"));
  EXPECT_EQ(e.FMC, 20140301) << "a digit key keeps them";
  Elegir(EnEditor<BotonLista>("picOpe"), QStringLiteral("A"));
  EXPECT_EQ(objDeclarado().CDO, QStringLiteral("A"));
  EXPECT_EQ(EnEditor<QLineEdit>("txtCDO")->text(), QStringLiteral("A"));
  EXPECT_FALSE(EnEditor<QPlainTextEdit>("txtDesOpe")->toPlainText().isEmpty());
  EXPECT_TRUE(e.MC.isEmpty());
  EXPECT_EQ(e.FMC, 0);
  EXPECT_DOUBLE_EQ(e.IC(), 0);
  EXPECT_EQ(e.MAR, QStringLiteral("S"));
}

TEST_F(DatosFactura, AKeyNotValidForThePeriodShowsNoDescription) {
  AbrirEditor();
  // Set in the model, past the picker. The key itself is still shown; only its description stays
  // empty.
  objDeclarado().CDO = QStringLiteral("#");
  qobject_cast<ctrDatosPro*>(Factura())->PresentarDatos();
  EXPECT_EQ(EnEditor<QLineEdit>("txtCDO")->text(), QStringLiteral("#"));
  EXPECT_TRUE(EnEditor<QPlainTextEdit>("txtDesOpe")->toPlainText().isEmpty());
}

// Tab from the tabs leads to the tab's first control, the book's code box,
// and on to its picker.
TEST_F(DatosFactura, TabFromTheTabsLeadsToTheBookThenItsPicker) {
  AbrirEditor();
  Pestanas()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Pestanas(), Qt::Key_Tab);
  Procesar();
  EXPECT_EQ(QApplication::focusWidget(), EnEditor("txtCDTL"));
  // Sent to whatever has the focus by then, so the second step follows on from where the first Tab
  // really led.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Procesar();
  EXPECT_EQ(QApplication::focusWidget(), EnEditor("picLibro"));
}

}  // namespace
