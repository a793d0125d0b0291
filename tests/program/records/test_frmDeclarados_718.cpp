/*
 * Drives the records window as a user would and checks what its container frame holds: the list,
 * or an editor put in the list's place. The tests click the window's own controls and then run the
 * pending events with Procesar(), since the swap between list and editor is finished there and not
 * in the click. Window and tests share state through objListaDeclaraciones(), objDeclarado() and
 * objGeneral(), so values that shape the opening are set before Abrir(). Tests that need an editor
 * register a substitute first, which can be recognised by its type.
 */
#include <QApplication>
#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/records/SeleccionTabla.h"
#include "program/records/ctrDeclarado.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/program/records/VentanaDeclaradosPrueba.h"
#include "tests/support/program/Modales.h"

namespace {

using VentanaDeclarados = VentanaDeclaradosPrueba;

TEST_F(VentanaDeclarados, HeaderShowsTheDeclarantAndTheReturn) {
  Abrir();
  EXPECT_EQ(ventana_->windowTitle(), QStringLiteral("Declarados"));
  EXPECT_EQ(Texto("txtNifDeclarante"), QStringLiteral("B01000000"));
  EXPECT_EQ(Texto("txtNombreDeclarante"), QStringLiteral("DECLARANTE DE PRUEBA"));
  EXPECT_EQ(Texto("txtEjercicio"), QStringLiteral("2014"));
  EXPECT_EQ(Texto("txtPeriodo"), NombrePeriodo(3, 1).Texto());
  EXPECT_TRUE(Texto("txtTipo").isEmpty()) << "an ordinary return";
  EXPECT_EQ(Texto("txtCodInt"), QStringLiteral("1"));
  EXPECT_TRUE(En<QLineEdit>("txtDeclarados")->isReadOnly());
  EXPECT_EQ(En<QLineEdit>("txtDeclarados")->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(En<QLabel>("lblCodInt")->text(), QStringLiteral("C. Declaración"));
}

TEST_F(VentanaDeclarados, SubstitutiveNameWinsOverComplementary) {
  // Both marks are set at once, since with just one of them the test could not tell which the
  // window prefers.
  objListaDeclaraciones().Sustitutiva = QStringLiteral("S");
  objListaDeclaraciones().Complementaria = QStringLiteral("C");
  Abrir();
  EXPECT_EQ(Texto("txtTipo"), NombreTipoDecl(QStringLiteral("S")));
  // Backs up the comparison above, which two empty texts would also pass.
  EXPECT_FALSE(Texto("txtTipo").isEmpty());
}

TEST_F(VentanaDeclarados, OpensWithTheListInItsContainer) {
  Abrir();
  ASSERT_TRUE(Lista());
  auto* marco = En<QFrame>("fraContenedor");
  EXPECT_EQ(Lista()->parentWidget(), marco);
  EXPECT_EQ(Lista()->y(), Pixeles(10));
  // The frame is as tall as its content plus the gap of 10 above it, so it has to be resized
  // whenever the content changes.
  EXPECT_EQ(marco->height(), Lista()->height() + Pixeles(10));
  EXPECT_TRUE(marco->isVisible());
  EXPECT_EQ(objGeneral().ctlDeclarados, Lista());
}

TEST_F(VentanaDeclarados, NewRecordSwapsInTheEditorOnceTheClickIsOver) {
  RegistrarEditor();
  Declarados(3);
  Abrir();
  // A QPointer turns null when its widget is destroyed, so the old list can be asked about later
  // without touching freed memory.
  QPointer<QWidget> lista = Lista();
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                    Qt::LeftButton);
  EXPECT_EQ(objDeclarado().CSDO, 0) << "reset for a new record";
  EXPECT_TRUE(lista) << "not destroyed inside its own handler";
  Procesar();
  EXPECT_FALSE(lista);
  QWidget* editor = CtrDatos();
  ASSERT_TRUE(dynamic_cast<EditorSuplente*>(editor));
  EXPECT_EQ(objGeneral().ctlDeclarados, editor);
  EXPECT_EQ(editor->y(), Pixeles(10));
  EXPECT_EQ(En<QFrame>("fraContenedor")->height(), editor->height() + Pixeles(10));
  EXPECT_TRUE(editor->isVisible());
}

TEST_F(VentanaDeclarados, SavedEditorGoesBackToTheListWithTheRecordSelected) {
  RegistrarEditor();
  Declarados(9);
  Abrir();
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                    Qt::LeftButton);
  Procesar();
  // Set before the click on cmdGuardar, which is when the key is needed. The sixth of nine records
  // is neither first nor last, so a list that fell back to either end would fail.
  EditorSuplente::claveGuardada = Clave(6);
  QWidget* editor = CtrDatos();
  editor->findChild<QPushButton*>(QStringLiteral("cmdGuardar"))->click();
  EXPECT_TRUE(editor->property("guardado").toBool());
  Procesar();
  ASSERT_TRUE(Lista());
  EXPECT_EQ(ClaveActual(), Clave(6));
}

TEST_F(VentanaDeclarados, DoubleClickOpensTheSelectedRecord) {
  RegistrarEditor();
  Declarados(9);
  Abrir();
  SeleccionarElemento(Tabla(), 4);
  // SeleccionarElemento counts from one and the model's rows from zero, so element 4 is row 3.
  const QRect fila = Tabla()->visualRect(Tabla()->model()->index(3, TablaDeclarados::kNombre));
  // An item view gets its mouse events in the viewport, and visualRect() gives viewport
  // coordinates.
  QTest::mouseClick(Tabla()->viewport(), Qt::LeftButton, {}, fila.center());
  QTest::mouseDClick(Tabla()->viewport(), Qt::LeftButton, {}, fila.center());
  EXPECT_EQ(objDeclarado().CSDO, Clave(4));
  EXPECT_EQ(objDeclarado().nombre, QStringLiteral("NOMBRE 000006"));
  Procesar();
  EXPECT_TRUE(dynamic_cast<EditorSuplente*>(CtrDatos()));
}

TEST_F(VentanaDeclarados, WithoutTheEditorTheListStaysAndTheFaultIsShown) {
  // The editor cannot be made for the time of the test.
  RegistroControles::Registrar(QStringLiteral("Vertalo.ctrDeclarado"), [](QWidget*) -> QWidget* {
    throw Kendrum::Fallo(429, QStringLiteral("Vertalo"), QStringLiteral("sin control"));
  });
  // Puts the real editor back when the test is left, also through a failed ASSERT; the registry
  // outlives this test and would keep the throwing entry.
  struct Devolver {
    ~Devolver() {
      RegistroControles::Registrar(QStringLiteral("Vertalo.ctrDeclarado"),
                                   [](QWidget* c) -> QWidget* { return new ctrDeclarado(c); });
    }
  } devolverEditor;
  Declarados(2);
  Abrir();
  bool avisado = false;
  // Arranged before the click, because the error window comes up while the click or its pending
  // events are being handled.
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&avisado](QWidget* w) {
    avisado = true;
    w->close();
  });
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                    Qt::LeftButton);
  Procesar();
  EXPECT_TRUE(avisado);
  ASSERT_TRUE(Lista());
  EXPECT_EQ(Tabla()->model()->rowCount(), 2);
  EXPECT_TRUE(En<QFrame>("fraContenedor")->isVisible());
}

TEST_F(VentanaDeclarados, CloseGoesBackToTheReturnsWindow) {
  Abrir();
  // Set by hand, so that the kConsulta expected below can only come from closing the window.
  objListaDeclaraciones().Modo = cListaDeclaraciones::kDeclarados;
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCerrar")), Qt::LeftButton);
  Procesar();
  EXPECT_FALSE(ventana_);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  bool abierta = false;
  for (QWidget* w : QApplication::topLevelWidgets())
    abierta |= w->objectName() == u"frmDeclaraciones_718" && w->isVisible();
  EXPECT_TRUE(abierta);
}

}  // namespace
