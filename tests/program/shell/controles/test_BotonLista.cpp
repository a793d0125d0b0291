/*
 * Checks the picker button that goes with a code box: the picture it shows and the keys that click
 * it. The fixture puts a box, its button and a second box in one active window, ties the first two
 * with Servir() and counts the clicks in `clics_`.
 */
#include <QLineEdit>

#include <functional>

#include <gtest/gtest.h>

#include "program/shell/controles/BotonLista.h"
#include "program/shell/principal/ListasImagenes.h"
#include "tests/support/program/Teclas.h"

namespace {

// A window with a code box, its picker and another box after them.
class BotonListaPrueba : public ::testing::Test {
 protected:
  BotonListaPrueba() {
    // Created in the order Tab must follow, which in Qt is the order of creation: from `caja_` it
    // reaches `boton_`. The window owns the three.
    caja_ = new QLineEdit(&ventana_);
    boton_ = new BotonLista(&ventana_);
    otra_ = new QLineEdit(&ventana_);
    boton_->Servir(caja_);
    QObject::connect(boton_, &BotonLista::clicked, [this] { ++clics_; });
    Prueba::Activar(&ventana_);
  }

  QWidget ventana_;
  QLineEdit* caja_;
  BotonLista* boton_;
  QLineEdit* otra_;
  int clics_ = 0;
};

TEST_F(BotonListaPrueba, ItsPictureFollowsItsFocusTheBoxFocusAndItsState) {
  struct Paso {
    const char* que;
    std::function<void()> hacer;
    int imagen;
  };
  // Each step starts from the state the one before it left. Enabled again gives 4, not 5, because
  // the focus is still in `otra_`.
  const Paso pasos[] = {
      {"at rest", [this] { otra_->setFocus(); }, 4},
      {"the box it serves has the focus", [this] { caja_->setFocus(); }, 5},
      {"it has the focus", [this] { boton_->setFocus(); }, 5},
      {"the focus went on", [this] { otra_->setFocus(); }, 4},
      {"disabled", [this] { boton_->setEnabled(false); }, 7},
      {"enabled again", [this] { boton_->setEnabled(true); }, 4},
  };
  for (const Paso& p : pasos) {
    p.hacer();
    EXPECT_EQ(boton_->Imagen(), p.imagen) << p.que;
    // The number alone would not show that the icon was really changed, so the pixels are compared
    // too.
    EXPECT_EQ(boton_->icon().pixmap(32).toImage(), ilsMDI32(p.imagen).toImage()) << p.que;
  }
}

TEST_F(BotonListaPrueba, ItTakesTheFocusAndEnterOrSpaceClicksIt) {
  EXPECT_NE(boton_->focusPolicy() & Qt::TabFocus, 0);
  caja_->setFocus();
  Prueba::Pulsar(caja_, Qt::Key_Tab, QStringLiteral("\t"));
  ASSERT_EQ(Prueba::Foco(), boton_);
  Prueba::PulsarEnter(boton_);
  EXPECT_EQ(clics_, 1);
  // Qt tells the keypad's Enter, Key_Enter, apart from Key_Return.
  Prueba::Pulsar(boton_, Qt::Key_Enter, QStringLiteral("\r"));
  EXPECT_EQ(clics_, 2);
  Prueba::Pulsar(boton_, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(clics_, 3);
  Prueba::Teclear(boton_, QStringLiteral("a"));
  EXPECT_EQ(clics_, 3);
}

}  // namespace
