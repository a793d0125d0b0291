// Esc in the records window presses the way out of the control its container
// holds: the list's Cerrar, then the record editor's Cancelar, whose own goes
// with the list it replaced.
#include <QPushButton>
#include <QTest>

#include "tests/program/records/EditorDeclaradoPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

using EscRegistros = EditorDeclaradoPrueba;

TEST_F(EscRegistros, EscPressesTheWayOutOfTheControlShown) {
  Declarados(1);
  Abrir();
  EXPECT_EQ(Prueba::BotonDeSalida(ventana_),
            Lista()->findChild<QPushButton*>(QStringLiteral("cmdCerrar")));
  QTest::mouseClick(Lista()->findChild<QPushButton*>(QStringLiteral("cmdCrearDeclarado")),
                    Qt::LeftButton);
  Procesar();
  ASSERT_TRUE(Editor());
  EXPECT_EQ(Prueba::BotonDeSalida(ventana_), EnEditor<QPushButton>("cmdCancelar"));
}

}  // namespace
