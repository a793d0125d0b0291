// The keys every working window answers alike: Enter on a focused button,
// Esc as Cancelar or Cerrar (or the close box), the boxes' Ctrl commands and
// typing over a selection in a box with a typing limit, and Alt keys that no
// access key took.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "program/shell/controles/CajaTexto.h"
#include "program/shell/controles/Teclado.h"
#include "program/shell/controles/TeclasVentana.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/TeclasTrabajo.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/program/PrincipalPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

// A working window with a box of four characters (digits only, or any, as
// the window that uses it), and the buttons named as the test asks; Esc
// presses those of `salidas`, in their order.
class VentanaTeclas : public VentanaMDI {
 public:
  VentanaTeclas(std::initializer_list<const char*> botones, bool conFiltro, bool digitos,
                std::initializer_list<const char*> salidas = {})
      : VentanaMDI(nullptr) {
    setObjectName(QStringLiteral("frmTeclas"));
    resize(Pixeles(6000), Pixeles(3000));
    caja = new CajaTexto(this);
    caja->setObjectName(QStringLiteral("txtEjercicio"));
    caja->setLongitudMaxima(4);
    caja->setGeometry(RectanguloTwips(120, 120, 1500, 315));
    if (digitos) AceptarSoloDigitos(caja);
    int x = 120;
    for (const char* nombre : botones) {
      auto* b = new QPushButton(QString::fromLatin1(nombre), this);
      b->setObjectName(QString::fromLatin1(nombre));
      b->setGeometry(RectanguloTwips(x, 900, 1400, 400));
      x += 1500;
      connect(b, &QPushButton::clicked, this, [this, nombre] { pulsados << nombre; });
    }
    for (const char* salida : salidas) SalidaConEsc(Boton(salida));
    if (conFiltro) new TeclasVentana(this);
  }
  QPushButton* Boton(const char* nombre) const {
    return findChild<QPushButton*>(QString::fromLatin1(nombre));
  }

  CajaTexto* caja = nullptr;
  QStringList pulsados;
  int cierres = 0;

 protected:
  void CerrarConMarco() override { ++cierres; }
};

TEST(TeclasTrabajo, EnterOnAFocusedButtonPressesIt) {
  for (bool conFiltro : {false, true}) {
    SCOPED_TRACE(conFiltro ? "window with key preview" : "plain window");
    VentanaTeclas v({"cmdAceptar", "cmdCancelar"}, conFiltro, false);
    Prueba::Activar(&v);
    v.Boton("cmdAceptar")->setFocus();
    QTest::keyClick(v.Boton("cmdAceptar"), Qt::Key_Return);
    v.Boton("cmdCancelar")->setFocus();
    QTest::keyClick(v.Boton("cmdCancelar"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(v.pulsados, (QStringList{"cmdAceptar", "cmdCancelar"}));
    v.Boton("cmdAceptar")->setEnabled(false);
    v.caja->setFocus();
    QTest::keyClick(v.caja, Qt::Key_Return);
    EXPECT_EQ(v.pulsados.size(), 2) << "Enter in a box presses no button";
  }
}

// Esc presses the first shown button the window gave as a way out, else
// does what the close box does; a button's name counts for nothing.
TEST(TeclasTrabajo, EscDoesWhatCancelarOrCerrarDoes) {
  struct Caso {
    std::initializer_list<const char*> botones;
    std::initializer_list<const char*> salidas;
    std::vector<const char*> ocultos;
    QStringList pulsados;
    int cierres;
  };
  const Caso casos[] = {
      {{"cmdAceptar", "cmdCancelar"}, {"cmdCancelar"}, {}, {"cmdCancelar"}, 0},
      {{"cmdCerrar", "cmdCerrarRtados"},
       {"cmdCerrarRtados", "cmdCerrar"},
       {},
       {"cmdCerrarRtados"},
       0},
      {{"cmdCerrar", "cmdCerrarDet"},
       {"cmdCerrarDet", "cmdCerrar"},
       {"cmdCerrarDet"},
       {"cmdCerrar"},
       0},
      {{"cmdCancelar", "cmdCerrar"},
       {"cmdCancelar", "cmdCerrar"},
       {"cmdCancelar"},
       {"cmdCerrar"},
       0},
      {{"cmdAceptar"}, {}, {}, {}, 1},
      {{"cmdAceptar", "cmdCancelar"}, {}, {}, {}, 1},
      {{"cmdAceptar", "cmdSalir"}, {"cmdSalir"}, {}, {"cmdSalir"}, 0},
  };
  for (const Caso& c : casos) {
    for (bool conFiltro : {false, true}) {
      VentanaTeclas v(c.botones, conFiltro, false, c.salidas);
      for (const char* oculto : c.ocultos) v.Boton(oculto)->hide();
      Prueba::Activar(&v);
      v.caja->setFocus();
      QTest::keyClick(v.caja, Qt::Key_Escape);
      EXPECT_EQ(v.pulsados, c.pulsados) << c.pulsados.join(u' ').toStdString();
      EXPECT_EQ(v.cierres, c.cierres);
    }
  }
}

// A modal window just shown, which the window system has not yet made the
// active window: an Esc that still reaches the window beneath leaves it be.
TEST(TeclasTrabajo, EscBeneathAModalWindowPressesNothing) {
  VentanaTeclas v({"cmdAceptar", "cmdCancelar"}, false, false, {"cmdCancelar"});
  Prueba::Activar(&v);
  v.caja->setFocus();
  QDialog encima;
  encima.setModal(true);
  encima.show();
  ASSERT_EQ(QApplication::focusWidget(), v.caja) << "the modal window is not active yet";
  QTest::keyClick(v.caja, Qt::Key_Escape);
  EXPECT_TRUE(v.pulsados.isEmpty()) << v.pulsados.join(u' ').toStdString();
  EXPECT_EQ(v.cierres, 0);
  encima.close();
  QTest::keyClick(v.caja, Qt::Key_Escape);
  EXPECT_EQ(v.pulsados, QStringList{QStringLiteral("cmdCancelar")}) << "without it, Esc cancels";
}

TEST(TeclasTrabajo, BotonDeSalidaSkipsDisabledAndHiddenButtons) {
  VentanaTeclas v({"cmdCancelar", "cmdCerrar"}, false, false, {"cmdCancelar", "cmdCerrar"});
  v.show();
  EXPECT_EQ(Prueba::BotonDeSalida(&v), v.Boton("cmdCancelar"));
  v.Boton("cmdCancelar")->setEnabled(false);
  EXPECT_EQ(Prueba::BotonDeSalida(&v), v.Boton("cmdCerrar"));
  v.Boton("cmdCerrar")->hide();
  EXPECT_EQ(Prueba::BotonDeSalida(&v), nullptr);
}

// A control the window holds gives its own way out, from inside a frame of
// the window; once the control is replaced, its successor's counts.
TEST(TeclasTrabajo, AControlReplacedTakesItsWayOutWithIt) {
  VentanaTeclas v({"cmdAceptar"}, false, false);
  auto* marco = new QWidget(&v);
  auto* primero = new QPushButton(marco);
  SalidaConEsc(primero);
  v.show();
  EXPECT_EQ(Prueba::BotonDeSalida(&v), primero);
  delete primero;
  EXPECT_EQ(Prueba::BotonDeSalida(&v), nullptr);
  auto* segundo = new QPushButton(marco);
  SalidaConEsc(segundo);
  segundo->show();
  EXPECT_EQ(Prueba::BotonDeSalida(&v), segundo);
}

// A full box with a typing limit: Ctrl+A selects it, and typing replaces the
// selection, whether the box takes digits only or any key and whether the
// window filters the keys.
TEST(TeclasTrabajo, CtrlASelectsAFullLimitedBoxAndTypingReplacesIt) {
  for (bool digitos : {true, false}) {
    for (bool conFiltro : {false, true}) {
      SCOPED_TRACE(testing::Message() << "digits " << digitos << " filter " << conFiltro);
      VentanaTeclas v({"cmdAceptar"}, conFiltro, digitos);
      Prueba::Activar(&v);
      v.caja->setFocus();
      QTest::keyClicks(v.caja, QStringLiteral("2014"));
      ASSERT_EQ(v.caja->text(), QStringLiteral("2014"));
      QTest::keyClicks(v.caja, QStringLiteral("5"));
      EXPECT_EQ(v.caja->text(), QStringLiteral("2014")) << "the limit holds";
      QTest::keyClick(v.caja, Qt::Key_A, Qt::ControlModifier);
      EXPECT_EQ(v.caja->selectedText(), QStringLiteral("2014"));
      QTest::keyClicks(v.caja, QStringLiteral("2015"));
      EXPECT_EQ(v.caja->text(), QStringLiteral("2015"));
      v.caja->setSelection(2, 2);
      QTest::keyClicks(v.caja, QStringLiteral("16"));
      EXPECT_EQ(v.caja->text(), QStringLiteral("2016"));
    }
  }
}

TEST(TeclasTrabajo, AnAltKeyNoAccessKeyTookTypesNothing) {
  for (bool conFiltro : {false, true}) {
    VentanaTeclas v({"cmdAceptar"}, conFiltro, false);
    Prueba::Activar(&v);
    v.caja->setFocus();
    QTest::keyClick(v.caja, Qt::Key_G, Qt::AltModifier);
    QTest::keyClick(v.caja, Qt::Key_7);
    EXPECT_EQ(v.caja->text(), QStringLiteral("7"));
  }
}

// Buttons made before the boxes still come after them in the Tab order.
TEST(TeclasTrabajo, BotonesAlFinalPutsTheButtonsLastInTheirOrder) {
  VentanaTeclas v({"cmdEditarErrores", "cmdImportar", "cmdCerrar"}, false, false);
  auto* eleccion = new CajaTexto(&v);
  eleccion->setObjectName(QStringLiteral("eleccion"));
  eleccion->setGeometry(RectanguloTwips(120, 1500, 1500, 315));
  BotonesAlFinal(&v, {v.Boton("cmdEditarErrores"), v.Boton("cmdImportar"), v.Boton("cmdCerrar")});
  Prueba::Activar(&v);
  v.caja->setFocus();
  QStringList camino;
  for (int i = 0; i < 5; ++i) {
    camino << Prueba::Foco()->objectName();
    QTest::keyClick(Prueba::Foco(), Qt::Key_Tab);
  }
  EXPECT_EQ(camino, (QStringList{"txtEjercicio", "eleccion", "cmdEditarErrores", "cmdImportar",
                                 "cmdCerrar"}));
}

// Esc reaches the working window on top even when none of its controls has
// the focus (it has just replaced them): the main window hands it over.
class TeclasEnPrincipal : public PrincipalPrueba {};

TEST_F(TeclasEnPrincipal, EscWithoutAFocusedControlReachesTheWindowOnTop) {
  static VentanaTeclas* abierta = nullptr;
  RegistroVentanas::Registrar(QStringLiteral("frmTeclasPrueba"), [](QWidget*) -> QWidget* {
    abierta = new VentanaTeclas({"cmdCerrar"}, true, false, {"cmdCerrar"});
    return abierta;
  });
  Abrir();
  Prueba::Activar(ventana_.get());
  MostrarVentana(QStringLiteral("frmTeclasPrueba"));
  Procesar();
  ASSERT_NE(abierta, nullptr);
  if (QWidget* foco = QApplication::focusWidget()) foco->clearFocus();
  QTest::keyClick(ventana_.get(), Qt::Key_Escape);
  EXPECT_EQ(abierta->pulsados, QStringList{QStringLiteral("cmdCerrar")});
}

}  // namespace
