/*
 * Checks how a window's controls get their colours and borders from the prefixes of their names,
 * and how a box is turned into a display-only one. The styling tests build a window of named
 * controls, style it in a single call and compare palettes and properties afterwards. A control
 * that lacks what its prefix calls for must raise a fault. The colour conversion is tested first
 * because later expectations and settings rely on it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/CajaNum.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Propiedades.h"

namespace {

const QColor kGrisClaro(0xE0, 0xE0, 0xE0);
const QColor kGris(0x80, 0x80, 0x80);
const QColor kVerdeAzulado(0x00, 0x80, 0x80);
const QColor kVerdeOscuro(0x00, 0x40, 0x00);

// Creates a control that belongs to the given parent, which deletes it, and names it. The name
// matters, since styling goes by it.
template <class T>
T* Control(QWidget* ventana, const char* nombre) {
  auto* control = new T(ventana);
  control->setObjectName(QString::fromLatin1(nombre));
  return control;
}

TEST(ColorClasico, ValuesAreBlueGreenRed) {
  // The lowest byte is red and the highest is blue: 0x004000 has blue 00, green 40 and red 00.
  // 0x808000 has blue 80, green 80 and red 00, hence the blue-green.
  EXPECT_EQ(ColorClasico(0x004000), kVerdeOscuro);
  EXPECT_EQ(ColorClasico(0x808000), kVerdeAzulado);
  EXPECT_EQ(ColorClasico(0x0000FF), QColor(0xFF, 0, 0));
}

TEST(AplicarEstilo, EachControlByThePrefixOfItsName) {
  QWidget ventana;
  // Taken before styling, to tell afterwards which colours were left alone.
  const QPalette original = ventana.palette();
  auto* titulo = Control<QLabel>(&ventana, "lblTitulo");
  // The upper-case prefix checks that letter case does not matter.
  auto* nif = Control<QLabel>(&ventana, "LBLNif");
  auto* aceptar = Control<QPushButton>(&ventana, "cmdAceptar");
  auto* importe = Control<CajaNum>(&ventana, "cnuImporte");
  auto* texto = Control<QLineEdit>(&ventana, "txtNif");
  auto* barra = Control<Forma>(&ventana, "shpTit");
  auto* marco1 = Control<Forma>(&ventana, "shpMarco1");
  auto* marco2 = Control<Forma>(&ventana, "ShpMarco2");
  auto* otra = Control<Forma>(&ventana, "Shape1");
  // This label sits inside another container, so it is styled only if the search goes below the
  // window's direct children.
  auto* anidada = Control<QLabel>(Control<QWidget>(&ventana, "fraDatos"), "lblDentro");

  AplicarEstilo(&ventana);

  EXPECT_EQ(titulo->palette().color(QPalette::WindowText), kVerdeOscuro);
  // The title label gets the dark green text but no background, while the other labels are also
  // filled with light grey.
  EXPECT_EQ(titulo->palette().color(QPalette::Window), original.color(QPalette::Window));
  EXPECT_FALSE(titulo->autoFillBackground());
  EXPECT_EQ(nif->palette().color(QPalette::WindowText), kVerdeOscuro);
  EXPECT_EQ(nif->palette().color(QPalette::Window), kGrisClaro);
  EXPECT_TRUE(nif->autoFillBackground());
  EXPECT_EQ(anidada->palette().color(QPalette::Window), kGrisClaro);
  EXPECT_EQ(aceptar->palette().color(QPalette::Button), kGrisClaro);
  EXPECT_EQ(importe->Appearance(), 0);
  EXPECT_FALSE(importe->hasFrame());
  // A text box has no styled prefix here, so its palette and frame stay as created.
  EXPECT_EQ(texto->palette(), original);
  EXPECT_TRUE(texto->hasFrame());
  EXPECT_EQ(barra->BackColor(), kGris);
  EXPECT_EQ(barra->BorderColor(), kGris);
  EXPECT_EQ(marco1->BorderColor(), kGris);
  EXPECT_EQ(marco2->BorderColor(), kVerdeAzulado);
  // "Shape1" does not begin with "shp" in any case, so the shape keeps its black border and white
  // background.
  EXPECT_EQ(otra->BorderColor(), QColor(Qt::black));
  EXPECT_EQ(otra->BackColor(), QColor(Qt::white));
}

TEST(AplicarEstilo, AControlLackingThePropertyOfItsPrefixIsFault438) {
  QWidget ventana;
  // The prefix is the one given to a CajaNum above, but a plain QLineEdit has no Appearance
  // property.
  Control<QLineEdit>(&ventana, "cnuNoEsCaja");
  try {
    AplicarEstilo(&ventana);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloPropiedad);
    // The description must name the control, so that the culprit can be found in a window with
    // many.
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("cnuNoEsCaja"))) << f.what();
  }
}

// A box that only shows: no typing, no focus, no white field; its enabled
// state (and the colour of its text) is left as it was, and so is a
// background the window chose.
TEST(PresentarSoloLectura, NoTypingNoFocusNoWhiteField) {
  QWidget ventana;
  auto* caja = new QLineEdit(QStringLiteral("2014"), &ventana);
  auto* gris = new QLineEdit(&ventana);
  // This background is chosen before the call and must survive it; 0xE0 is the 224 expected below.
  PonerPropiedad(gris, "BackColor", ColorClasico(0xE0E0E0));
  for (QLineEdit* c : {caja, gris}) PresentarSoloLectura(c);
  EXPECT_TRUE(caja->isReadOnly());
  EXPECT_EQ(caja->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(caja->isEnabled()) << "its text keeps the normal colour";
  // The field's background must equal the window's own, so the box blends in and no longer looks
  // like one to type in.
  EXPECT_EQ(caja->palette().color(QPalette::Active, QPalette::Base),
            caja->palette().color(QPalette::Active, QPalette::Window));
  EXPECT_NE(caja->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(gris->palette().color(QPalette::Active, QPalette::Base), QColor(224, 224, 224));
}

}  // namespace
