// Every keystroke of the record editor reaches its model: each key released
// inside the editor takes the boxes as they stand, so a key still held when
// Tab moves the focus on, and released on the next control, is never lost.
// One case per editor: the record's identity, the invoice details and the
// own data of the four book pairs.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <functional>
#include <ostream>
#include <string>

#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"
#include "program/records/cDpdoi.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/records/cdpbi.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace {

struct Caso {
  // The editor, as the test's name.
  const char* nombre;
  // The record opened, of the four added (books R, I, U, E); 0 a new one.
  int registro;
  // The editor's tab the box is on.
  int pestana;
  const char* caja;
  // The box's field in its model, as text.
  std::function<QString()> campo;
};

void PrintTo(const Caso& caso, std::ostream* salida) { *salida << caso.nombre; }

const Caso kCasos[] = {
    {"Record", 0, 0, "txtNombre", [] { return objDeclarado().nombre; }},
    {"InvoiceDetails", 0, 0, "txtIDFac", [] { return objDeclarado().IDFACTURA; }},
    {"ReceivedInvoices", 1, 1, "txtIIA", [] { return objDpfr().IIA; }},
    {"InvestmentGoods", 2, 1, "txtIDE", [] { return objDpbi().IDE; }},
    {"IntraCommunity", 3, 1, "txtPDE", [] { return QString::number(objDpdoi().PDE); }},
    {"IssuedInvoices", 4, 1, "cnuNOFAC", [] { return QString::number(objDpfe().NOFAC); }},
};

class TeclasEditores : public EditorDeclaradoPrueba {
 protected:
  // The box of `caso` on show, with the focus and empty.
  QLineEdit* Preparar(const Caso& caso) {
    AbrirEditor(4, caso.registro == 0 ? 0 : Clave(caso.registro));
    Pestanas()->setCurrentIndex(caso.pestana);
    Prueba::Activar(ventana_);
    auto* caja = EnEditor<QLineEdit>(caso.caja);
    caja->setFocus(Qt::MouseFocusReason);
    Procesar();
    caja->selectAll();
    caja->del();
    objDeclarado().Modificado = false;
    return caja;
  }

  static void Enviar(QWidget* destino, QEvent::Type tipo, int tecla, const QString& texto) {
    QKeyEvent evento(tipo, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(destino, &evento);
  }
};

class TeclaSoltadaTrasTab : public TeclasEditores, public ::testing::WithParamInterface<Caso> {};

TEST_P(TeclaSoltadaTrasTab, IsKeptInTheModel) {
  const Caso& caso = GetParam();
  QLineEdit* caja = Preparar(caso);
  ASSERT_TRUE(caja);
  ASSERT_EQ(Prueba::Foco(), caja);
  // A key typed is in the model before the box is left.
  Prueba::Pulsar(caja, Qt::Key_9, QStringLiteral("9"));
  EXPECT_EQ(caso.campo(), QStringLiteral("9"));
  EXPECT_TRUE(objDeclarado().Modificado);
  // "4" down, Tab down and up, then "4" up on the next control.
  Enviar(caja, QEvent::KeyPress, Qt::Key_4, QStringLiteral("4"));
  Enviar(caja, QEvent::KeyPress, Qt::Key_Tab, QStringLiteral("\t"));
  QWidget* siguiente = Prueba::Foco();
  EXPECT_NE(siguiente, caja) << "Tab moved the focus on";
  Enviar(siguiente, QEvent::KeyRelease, Qt::Key_Tab, QStringLiteral("\t"));
  Enviar(siguiente, QEvent::KeyRelease, Qt::Key_4, QStringLiteral("4"));
  Procesar();
  EXPECT_EQ(caso.campo(), QStringLiteral("94"));
  // The box shows it too, in its number format where it has one.
  EXPECT_EQ(caja->text().remove(u'.'), QStringLiteral("94"));
}

INSTANTIATE_TEST_SUITE_P(CadaEditor, TeclaSoltadaTrasTab, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& prueba) {
                           return std::string(prueba.param.nombre);
                         });

TEST_F(TeclasEditores, AKeyReleasedOnOneTabLeavesTheOtherTabsModelAlone) {
  // The issued-invoice tab shows what its model no longer holds, as it does
  // once a new operation key has cleared the collection data.
  AbrirEditor(4, Clave(4));
  Pestanas()->setCurrentIndex(0);
  DatosPropios()->findChild<QLineEdit*>(QStringLiteral("txtIIA"))->setText(QStringLiteral("ANTES"));
  objDpfe().IIA.clear();
  Prueba::Activar(ventana_);
  auto* caja = EnEditor<QLineEdit>("txtIDFac");
  caja->setFocus(Qt::MouseFocusReason);
  Procesar();
  Prueba::Teclear(caja, QStringLiteral("7"));
  EXPECT_TRUE(objDeclarado().IDFACTURA.endsWith(u'7'));
  EXPECT_TRUE(objDpfe().IIA.isEmpty());
}

TEST_F(TeclasEditores, ADateCountsOnceWholeAndNothingIsToldWhileTyping) {
  AbrirEditor();
  Prueba::Activar(ventana_);
  // A message box while typing would be left unanswered and fail the test.
  Prueba::VigilarModales();
  auto* fecha = EnEditor<QLineEdit>("txtFechaExp");
  fecha->setFocus(Qt::MouseFocusReason);
  Procesar();
  fecha->home(false);
  Prueba::Teclear(fecha, QStringLiteral("0102"));
  EXPECT_EQ(objDeclarado().FDE, 0);
  Prueba::Teclear(fecha, QStringLiteral("2014"));
  EXPECT_EQ(objDeclarado().FDE, 20140201);
  EXPECT_EQ(Prueba::Foco(), fecha) << "still in the box";
}

}  // namespace
