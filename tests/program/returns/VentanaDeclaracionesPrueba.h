/*
 * SetUp stores the declarant and keeps its key in csde_, under which a test can store returns with
 * the inherited helpers. Abrir then puts that key in the shared declarant object and shows the
 * window. The static helpers find controls by object name in the window passed to them.
 */
#pragma once
// The returns window on fresh databases, opened on one declarant, with the
// helpers a test needs to drive it as a user does.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "program/returns/frmDeclaraciones_718.h"
#include "tests/program/returns/ModelosPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

class VentanaDeclaracionesTest : public ModelosPrueba {
 protected:
  void SetUp() override {
    ModelosPrueba::SetUp();
    csde_ = Declarante(QStringLiteral("11111111H"), QStringLiteral("EMPRESA"));
  }
  // The windows go before the fixture's databases, which are destroyed with the fixture itself.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == u"frmDeclaraciones_718" || w->objectName() == u"frmDeclarados_718")
        delete w;
  }

  // Key and mode are set before InicializaDatos, which SetUp last ran with kNinguno.
  frmDeclaraciones_718* Abrir() {
    cDeclarante& d = objDeclarante();
    d.CODDEC = csde_;
    d.Modo = cDeclarante::kAbierto;
    d.InicializaDatos();
    // Replaces the kNueva that the base SetUp leaves.
    objListaDeclaraciones().Modo = cListaDeclaraciones::kConsulta;
    auto* v =
        qobject_cast<frmDeclaraciones_718*>(MostrarVentana(QStringLiteral("frmDeclaraciones_718")));
    Prueba::Activar(v);
    return v;
  }

  static void Pulsar(QWidget* v, const char* boton) {
    auto* b = Prueba::Hijo<QPushButton>(v, QString::fromLatin1(boton));
    // Qt drops clicks on a disabled button; a failure here ends only this helper, not the test.
    ASSERT_TRUE(b->isEnabled()) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  static QString Texto(QWidget* v, const char* caja) {
    return Prueba::Hijo<QLineEdit>(v, QString::fromLatin1(caja))->text();
  }
  static void Escribir(QWidget* v, const char* caja, const QString& texto) {
    auto* c = Prueba::Hijo<QLineEdit>(v, QString::fromLatin1(caja));
    c->setFocus();
    // With everything selected, one Backspace empties the box.
    c->selectAll();
    Prueba::Pulsar(c, Qt::Key_Backspace, QStringLiteral("\b"));
    Prueba::Teclear(c, texto);
  }
  static QTreeWidget* Lista(QWidget* v) {
    return Prueba::Hijo<QTreeWidget>(v, QStringLiteral("lsvDeclaraciones"));
  }

  int32_t csde_ = 0;
};
