// Esc in the records window presses the way out of the control its container
// holds: the list's Cerrar, then the record editor's Cancelar, whose own goes
// with the list it replaced.
#include <QPushButton>
#include <QTest>

#include "program/shell/ventanas/TeclasTrabajo.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"

namespace {

using EscRegistros = EditorDeclaradoPrueba;

TEST_F(EscRegistros, EscPressesTheWayOutOfTheControlShown) {
  Declarados(1);
  Abrir();
  const auto* teclas = ventana_->findChild<TeclasTrabajo*>();
  ASSERT_TRUE(teclas);
  EXPECT_EQ(teclas->BotonDeSalida(), Lista()->findChild<QPushButton*>(QStringLiteral("cmdCerrar")));
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                    Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Editor());
  EXPECT_EQ(teclas->BotonDeSalida(), EnEditor<QPushButton>("cmdCancelar"));
}

}  // namespace
