/*
 * Checks that a control registered under a textual identifier is created inside a given container
 * with the name asked for, and that an unknown identifier throws and leaves the container empty.
 */
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/ventanas/RegistroControles.h"

namespace {

class ctrPrueba : public QLabel {
 public:
  explicit ctrPrueba(QWidget* contenedor) : QLabel(QStringLiteral("prueba"), contenedor) {}
};

}  // namespace

// The tests register nothing themselves: they rely on this line for the identifier.
VERTALO_REGISTRAR_CONTROL(ctrPrueba, "Vertalo.ctrPrueba")

namespace {

TEST(RegistroControles, CreatesARegisteredControlIntoItsContainerUnderItsName) {
  QWidget contenedor;
  // The identifier is spelled in another case than the registered one, and must still be found.
  QWidget* control = RegistroControles::Crear(QStringLiteral("vertalo.CTRPRUEBA"),
                                              QStringLiteral("ctrdatos"), &contenedor);
  // ctrPrueba declares no Q_OBJECT, so qobject_cast cannot tell it from a QLabel.
  ASSERT_NE(dynamic_cast<ctrPrueba*>(control), nullptr);
  EXPECT_EQ(control->parentWidget(), &contenedor);
  EXPECT_EQ(contenedor.findChild<QWidget*>(QStringLiteral("ctrdatos")), control);
  EXPECT_TRUE(RegistroControles::Existe(QStringLiteral("Vertalo.ctrPrueba")));
}

TEST(RegistroControles, AnUnknownIdentifierIsFault429) {
  QWidget contenedor;
  try {
    RegistroControles::Crear(QStringLiteral("Vertalo.ctrNoExiste"), QStringLiteral("x"),
                             &contenedor);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloCrearObjeto);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("Vertalo.ctrNoExiste")));
  }
  EXPECT_TRUE(contenedor.children().isEmpty());
}

}  // namespace
