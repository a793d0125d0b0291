#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include "program/shell/controles/Propiedades.h"
#include "program/shell/controles/SoloLectura.h"

namespace {

// A box that only shows: no typing, no focus, no white field, its text in the
// normal colour of an enabled box; a background the window chose stays.
TEST(MostrarSoloLectura, NoTypingNoFocusNoWhiteField) {
  QWidget ventana;
  auto* caja = new QLineEdit(QStringLiteral("2014"), &ventana);
  auto* gris = new QLineEdit(&ventana);
  PonerColorFondo(gris, ColorClasico(0xE0E0E0));
  for (QLineEdit* c : {caja, gris}) MostrarSoloLectura(c);
  EXPECT_TRUE(caja->isReadOnly());
  EXPECT_EQ(caja->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(caja->isEnabled()) << "its text keeps the normal colour";
  EXPECT_EQ(caja->palette().color(QPalette::Active, QPalette::Base),
            caja->palette().color(QPalette::Active, QPalette::Window));
  EXPECT_NE(caja->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(gris->palette().color(QPalette::Active, QPalette::Base), QColor(224, 224, 224));
}

}  // namespace
