/*
 * Checks that a window registered under a name is created from that name in any of the spellings
 * tried, as a child of the given parent, and that an unknown name throws and creates no child.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/ventanas/RegistroVentanas.h"

namespace {

// A window that a lower layer opens by name.
class frmPrueba_718 : public QWidget {
  Q_OBJECT
 public:
  explicit frmPrueba_718(QWidget* padre) : QWidget(padre) {}
};

}  // namespace

VERTALO_REGISTRAR_VENTANA(frmPrueba_718, "frmPrueba_718")

namespace {

TEST(RegistroVentanas, OpensARegisteredWindowUnderItsRegisteredName) {
  QWidget padre;
  QWidget* ventana = RegistroVentanas::Crear(QStringLiteral("FRMPRUEBA_718"), &padre);
  ASSERT_NE(qobject_cast<frmPrueba_718*>(ventana), nullptr);
  // The window bears the name as registered, not the upper-case spelling it was asked for by.
  EXPECT_EQ(ventana->objectName(), QStringLiteral("frmPrueba_718"));
  EXPECT_EQ(ventana->parentWidget(), &padre);
  EXPECT_TRUE(RegistroVentanas::Existe(QStringLiteral("frmprueba_718")));
}

TEST(RegistroVentanas, AnUnknownNameIsFault429AndOpensNothing) {
  QWidget padre;
  try {
    RegistroVentanas::Crear(QStringLiteral("frmNoExiste_718"), &padre);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloCrearObjeto);
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("frmNoExiste_718")));
  }
  // The fault must come before anything is attached to the parent.
  EXPECT_TRUE(padre.children().isEmpty());
}

}  // namespace

#include "test_RegistroVentanas.moc"
