/*
 * Checks ctrDpbi, the editor of a record's investment goods data, against its model cdpbi.
 * DpbiTest puts the editor into a bare container: the shared objDpbi is filled first, Crear then
 * shows it, Escribir types into a box and Salir leaves it, and only that last step stores the
 * value and sets objDeclarado().Modificado. DpbiEnEditor repeats the path inside the whole records
 * window, where the window's keys also apply, and follows the data into the table tdpbi.
 */
#include <QMessageBox>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "library/data/Conversiones.h"
#include "library/data/Valor.h"
#include "program/records/cdpbi.h"
#include "program/records/ctrDpbi.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/controles/CajaNum.h"
#include "tests/program/records/DatosPropiosPrueba.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Regional.h"

namespace {

class DpbiTest : public DatosPropiosPrueba {
 protected:
  // This name hides the base class template, so the call has to name the base class to reach it.
  void Crear() { DatosPropiosPrueba::Crear<ctrDpbi>(); }

  // The date box's message answered when it comes; the count of messages.
  std::shared_ptr<int> ResponderFecha() {
    // The handler runs later, when Salir brings up the message, after this function has returned.
    // A shared counter stays alive for both the handler and the test, where a local int would not.
    auto avisos = std::make_shared<int>(0);
    Prueba::CuandoAparezca(QStringLiteral("msgFechaIncorrecta"), [avisos](QWidget* w) {
      ++*avisos;
      static_cast<QMessageBox*>(w)->accept();
    });
    return avisos;
  }

  // Fixes the decimal comma and the thousands point for the whole test. Amounts therefore read
  // "1.234,56" in both interface languages, while dates follow IdiomaPrueba.
  Prueba::Regional espanol_{QLocale(QLocale::Spanish, QLocale::Spain)};
};

void Llenar(cdpbi& d) {
  d.PAD = 25;
  d.setRAD(1234.56);
  d.IDE = QStringLiteral("ENTREGA 7");
  // In floating point 0.29 * 100 comes out just under 29, so cutting instead of rounding to
  // hundredths would show 0,28.
  d.setRADE(0.29);
  d.FIU = 20120305;
  d.IDBIEN = QStringLiteral("BIEN-1");
}

TEST_F(DpbiTest, IsMadeByItsRegisteredNameIntoAnyContainer) {
  Crear();
  ASSERT_NE(qobject_cast<ctrDpbi*>(editor_), nullptr);
  EXPECT_EQ(editor_->objectName(), QStringLiteral("ctrdatosdet"));
  EXPECT_EQ(editor_->parentWidget(), contenedor_.data());
  EXPECT_EQ(Caja<QLabel>("lblTitulo")->text(),
            QStringLiteral("DATOS PROPIOS DE BIENES DE INVERSION."));
}

struct CasoVista {
  const char* caja;
  const char* castellano;
  const char* euskera;
};

TEST_F(DpbiTest, ShowsEveryFieldOfTheModelInItsBox) {
  Llenar(objDpbi());
  // A negative whole number replaces the value from Llenar, to see both the sign and the two
  // decimals: -3 shows as "-3,00".
  objDpbi().setRADE(-3);
  const CasoVista casos[] = {
      {"txtPAD", "25", "25"},
      {"cnuRAD", "1.234,56", "1.234,56"},
      {"txtIDE", "ENTREGA 7", "ENTREGA 7"},
      {"cnuRADE", "-3,00", "-3,00"},
      {"txtFIU", "05/03/2012", "2012/03/05"},
      {"txtIDBIEN", "BIEN-1", "BIEN-1"},
  };
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Crear();
    for (const CasoVista& caso : casos)
      EXPECT_EQ(Caja(caso.caja)->displayText(),
                QString::fromUtf8(base == kCastellano ? caso.castellano : caso.euskera))
          << caso.caja;
  }
}

// Zero and empty are the same to the user: numbers of 0 leave their boxes blank, and a date of 0
// shows the bare mask in the order of the language.
TEST_F(DpbiTest, ZerosShowAsEmptyBoxesAndNoDateAsTheEmptyMask) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Crear();
    for (const char* caja : {"txtPAD", "cnuRAD", "txtIDE", "cnuRADE", "txtIDBIEN"})
      EXPECT_EQ(Caja(caja)->text(), QString()) << caja;
    EXPECT_EQ(Caja<CajaFecha>("txtFIU")->Text(),
              base == kCastellano ? QStringLiteral("__/__/____") : QStringLiteral("____/__/__"));
    EXPECT_EQ(Caja<CajaFecha>("txtFIU")->Mask(),
              base == kCastellano ? QStringLiteral("##/##/####") : QStringLiteral("####/##/##"));
  }
}

// One entry: the keys typed, a check on the model after leaving the box, and the text the box must
// then show, such as "-7,5" stored as -7.5 and shown as "-7,50".
struct CasoEntrada {
  const char* caja;
  const char* teclas;
  std::function<bool(const cdpbi&)> guardado;
  const char* mostrado;
};

TEST_F(DpbiTest, LeavingABoxStoresItsValueInTheModelAndMarksTheRecord) {
  const CasoEntrada casos[] = {
      {"txtPAD", "25", [](const cdpbi& d) { return d.PAD == 25; }, "25"},
      {"cnuRAD", "1.234,56", [](const cdpbi& d) { return d.RAD() == 1234.56; }, "1.234,56"},
      {"cnuRAD", "-7,5", [](const cdpbi& d) { return d.RAD() == -7.5; }, "-7,50"},
      {"txtIDE", "ENTREGA 1", [](const cdpbi& d) { return d.IDE == u"ENTREGA 1"; }, "ENTREGA 1"},
      {"cnuRADE", "-12,5", [](const cdpbi& d) { return d.RADE() == -12.5; }, "-12,50"},
      {"txtFIU", "05032012", [](const cdpbi& d) { return d.FIU == 20120305; }, "05/03/2012"},
      {"txtIDBIEN", "B 7", [](const cdpbi& d) { return d.IDBIEN == u"B 7"; }, "B 7"},
  };
  for (const CasoEntrada& caso : casos) {
    // Model and mark are cleared before Crear, since the editor takes its first values from the
    // model and the previous case would otherwise show through.
    objDpbi().Inicializar();
    objDeclarado().Modificado = false;
    Crear();
    Escribir(caso.caja, QString::fromUtf8(caso.teclas));
    EXPECT_FALSE(objDeclarado().Modificado) << caso.caja << ": only leaving commits";
    Salir();
    EXPECT_TRUE(caso.guardado(objDpbi())) << caso.caja;
    EXPECT_TRUE(objDeclarado().Modificado) << caso.caja;
    EXPECT_EQ(Caja(caso.caja)->displayText(), QString::fromUtf8(caso.mostrado)) << caso.caja;
  }
}

TEST_F(DpbiTest, AnAmountKeepsItsHundredthsForTheSave) {
  Crear();
  Escribir("cnuRAD", QStringLiteral("1.234,56"));
  Salir();
  Kendrum::Matriz buffer = Kendrum::Matriz::Vector(0, 20);
  objDpbi().GuardarDPBI(buffer);
  // The amount is saved in hundredths, 1234.56 as 123456. The comparison allows a tiny difference
  // because the value passes through a double.
  EXPECT_NEAR(Kendrum::CDbl(buffer(22)), 123456, 1e-6);
}

// Passing through the boxes makes each one commit, so the commit has to compare with the stored
// value and leave the mark alone when both are equal. This is tried with an empty model and a
// filled one.
TEST_F(DpbiTest, LeavingBoxesUntouchedMarksNothing) {
  for (bool lleno : {false, true}) {
    objDpbi().Inicializar();
    if (lleno) Llenar(objDpbi());
    objDeclarado().Modificado = false;
    Crear();
    Entrar("txtPAD");
    // Seven exits, one more than the editor's six boxes.
    for (int i = 0; i < 7; ++i) Salir();
    EXPECT_FALSE(objDeclarado().Modificado) << lleno;
    EXPECT_EQ(objDpbi().PAD, lleno ? 25 : 0);
    EXPECT_EQ(objDpbi().FIU, lleno ? 20120305 : 0);
    EXPECT_EQ(Caja("cnuRAD")->text(), lleno ? QStringLiteral("1.234,56") : QString());
    EXPECT_EQ(Caja("cnuRADE")->text(), lleno ? QStringLiteral("0,29") : QString());
  }
}

TEST_F(DpbiTest, TheProrationTakesDigitsOnlyAndAnEmptyBoxIsZero) {
  objDpbi().PAD = 25;
  Crear();
  // The minus sign and the letter are refused one by one and only the 5 stays. Below, the fourth
  // digit of 1234 does not fit, which leaves 123.
  Escribir("txtPAD", QStringLiteral("-a5"));
  EXPECT_EQ(Caja("txtPAD")->text(), QStringLiteral("5"));
  Escribir("txtPAD", QStringLiteral("1234"));
  EXPECT_EQ(Caja("txtPAD")->text(), QStringLiteral("123"));
  // Emptying the box must replace the stored 25 with 0, not keep the old value.
  Caja("txtPAD")->clear();
  Salir();
  EXPECT_EQ(objDpbi().PAD, 0);
  EXPECT_TRUE(objDeclarado().Modificado);
}

// A comparison of whole numbers would take 120 and 120,5, or -3 and -3,01, for the same value and
// lose the change.
TEST_F(DpbiTest, AChangeOfAFewHundredthsIsAChange) {
  objDpbi().setRAD(120);
  objDpbi().setRADE(-3);
  Crear();
  Escribir("cnuRAD", QStringLiteral("120,5"));
  Salir();
  Escribir("cnuRADE", QStringLiteral("-3,01"));
  Salir();
  EXPECT_DOUBLE_EQ(objDpbi().RAD(), 120.5);
  EXPECT_DOUBLE_EQ(objDpbi().RADE(), -3.01);
  EXPECT_TRUE(objDeclarado().Modificado);
}

// The box ends empty although a 0 was typed, so the model is what shows that the 5 was really
// replaced.
TEST_F(DpbiTest, AZeroAmountIsStoredAndLeavesTheBoxEmpty) {
  objDpbi().setRAD(5);
  Crear();
  Escribir("cnuRAD", QStringLiteral("0"));
  Salir();
  EXPECT_EQ(objDpbi().RAD(), 0);
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(Caja("cnuRAD")->text(), QString());
}

// The surplus is cut while typing: 45 characters leave 40, and 20 leave 17.
TEST_F(DpbiTest, TheTextsKeepTheirLengthLimits) {
  Crear();
  Escribir("txtIDE", QStringLiteral("X").repeated(45));
  Salir();
  EXPECT_EQ(objDpbi().IDE.size(), 40);
  Escribir("txtIDBIEN", QStringLiteral("Y").repeated(20));
  Salir();
  EXPECT_EQ(objDpbi().IDBIEN.size(), 17);
}

TEST_F(DpbiTest, EnteringABoxSelectsItsWholeTextButTheDate) {
  Llenar(objDpbi());
  Crear();
  for (const char* caja : {"txtPAD", "cnuRAD", "txtIDE", "cnuRADE", "txtIDBIEN"}) {
    Entrar(caja);
    EXPECT_EQ(Caja(caja)->selectedText(), Caja(caja)->text()) << caja;
  }
  Entrar("txtFIU");
  EXPECT_FALSE(Caja("txtFIU")->hasSelectedText());
}

TEST_F(DpbiTest, LeavingTheDateEmptyStoresNoDate) {
  objDpbi().FIU = 20120305;
  Crear();
  Entrar("txtFIU");
  // An emptied date is a valid entry that stores 0; it must not be refused like a wrong date.
  Caja("txtFIU")->clear();
  Salir();
  EXPECT_EQ(objDpbi().FIU, 0);
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(DpbiTest, AWrongDateIsToldRefusedAndTheStoredOneShownAgainWithTheFocus) {
  // April has 30 days. The second entry has only six digits, and 29 February does not exist in
  // 2021 either. The year 2100 is divisible by 100 but not by 400, so it is no leap year.
  for (const char* teclas : {"31042012", "290221", "29022100"}) {
    objDpbi().FIU = 20120305;
    objDeclarado().Modificado = false;
    Crear();
    Entrar("txtFIU");
    Caja("txtFIU")->clear();
    // Typed digits go in at the cursor, so it has to stand at the start of the mask.
    Caja("txtFIU")->setCursorPosition(0);
    Prueba::Teclear(Caja("txtFIU"), QString::fromLatin1(teclas));
    // Registered before Salir, which brings up the message and would otherwise wait for an answer.
    const auto avisos = ResponderFecha();
    Salir();
    EXPECT_EQ(*avisos, 1) << teclas;
    EXPECT_EQ(objDpbi().FIU, 20120305) << teclas;
    EXPECT_FALSE(objDeclarado().Modificado) << teclas;
    EXPECT_EQ(Caja<CajaFecha>("txtFIU")->Text(), QStringLiteral("05/03/2012")) << teclas;
    // The window's focus: the message box took the activation with it.
    EXPECT_EQ(contenedor_->focusWidget(), Caja("txtFIU")) << teclas;
  }
}

TEST_F(DpbiTest, TheBasqueDateIsTypedYearFirst) {
  IdiomaPrueba idioma(kEuskera);
  Crear();
  Entrar("txtFIU");
  Caja("txtFIU")->setCursorPosition(0);
  // 2012 is a leap year, so 29 February is accepted. Read day first, the same digits would be
  // 20/12/0229, so the stored number also proves the order.
  Prueba::Teclear(Caja("txtFIU"), QStringLiteral("20120229"));
  Salir();
  EXPECT_EQ(objDpbi().FIU, 20120229);
  EXPECT_TRUE(objDeclarado().Modificado);
}

TEST_F(DpbiTest, TheCaptionsFitInBothLanguages) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    Crear();
    EXPECT_EQ(Caja<QLabel>("lblProrrata")->text(), TablaCadenas::Texto(base + 371));
    EXPECT_EQ(Caja<QLabel>("lblRegA")->text(), TablaCadenas::Texto(base + 368));
    ComprobarRotulos();
  }
}

}  // namespace

namespace {

// An empty subclass is enough here: googletest groups tests by fixture class, so these run under
// their own suite name with everything the record editor's fixture offers.
class DpbiEnEditor : public EditorDeclaradoPrueba {};

TEST_F(DpbiEnEditor, InTheRecordEditorTheWindowsKeysApplyEnterCommitsAndTheSaveKeepsIt) {
  AbrirEditor(2, Clave(2));  // book I
  auto* panel = qobject_cast<ctrDpbi*>(DatosPropios());
  ASSERT_TRUE(panel);
  Pestanas()->setCurrentIndex(1);
  Prueba::Activar(ventana_);
  auto* prorrata = panel->findChild<QLineEdit*>(QStringLiteral("txtPAD"));
  prorrata->setFocus();
  Procesar();
  Prueba::Teclear(prorrata, QStringLiteral("25"));
  // Enter acts like leaving the box: the 25 is stored, and the focus moves on to cnuRAD, the next
  // box.
  Prueba::PulsarEnter(prorrata);
  Procesar();
  EXPECT_EQ(objDpbi().PAD, 25);
  EXPECT_TRUE(objDeclarado().Modificado);
  EXPECT_EQ(Prueba::Foco(), panel->findChild<QWidget*>(QStringLiteral("cnuRAD")));
  auto* entrega = panel->findChild<QLineEdit*>(QStringLiteral("txtIDE"));
  entrega->setFocus();
  Procesar();
  // Inside the records window typed letters become capitals, so "lote" is already LOTE in the box
  // before it is stored.
  Prueba::Teclear(entrega, QStringLiteral("lote"));
  EXPECT_EQ(entrega->text(), QStringLiteral("LOTE"));
  auto* bien = panel->findChild<QLineEdit*>(QStringLiteral("txtIDBIEN"));
  // Moving on to this box is what stores the text of txtIDE, checked two lines below.
  bien->setFocus();
  Procesar();
  EXPECT_EQ(objDpbi().IDE, QStringLiteral("LOTE"));
  Prueba::Teclear(bien, QStringLiteral("b-1"));
  // Back to the invoice details: the box is left and commits.
  Pestanas()->setCurrentIndex(0);
  Procesar();
  EXPECT_EQ(objDpbi().IDBIEN, QStringLiteral("B-1"));

  // The NIF must pass the save's checks: 2 modulo 23 is 2, whose letter is W.
  Escribir("txtNIF", QStringLiteral("00000002W"));
  // A refused save would open the fault list, which the watch closes, failing.
  Prueba::VigilarModales();
  QTest::mouseClick(EnEditor<QPushButton>("cmdGuardar"), Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Lista()) << "saved, back to the list";
  // The row is looked up by the record's key together with the three values typed, so a save under
  // another record or without one of them counts 0.
  EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM tdpbi WHERE CSDO = %1 AND PAD = 25 AND "
                                  "IDE = 'LOTE' AND IDBIEN = 'B-1'")
                       .arg(Clave(2))),
            1);
}

}  // namespace
