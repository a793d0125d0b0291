/*
 * Opens the whole record editor on book E and checks that the own-data tab follows the key chosen
 * on the first tab each time it is shown again.
 */
#include <QGroupBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include "program/records/ctrDpfe.h"
#include "program/shell/controles/BotonLista.h"
#include "tests/program/records/EditorDeclaradoPrueba.h"

namespace {

using DpfeEnEditor = EditorDeclaradoPrueba;

TEST_F(DpfeEnEditor, TheOwnDataTabFollowsTheKeyChosenOnTheInvoiceTab) {
  AbrirEditor();
  ElegirLibro("E");
  Elegir(EnEditor<BotonLista>("picOpe"), QStringLiteral("Z"));
  ASSERT_TRUE(qobject_cast<ctrDpfe*>(DatosPropios()));
  EXPECT_FALSE(DatosPropios()->isVisible());
  // Set directly in the model once the editor is open, so the last check proves that key A hides
  // the frame and disables the picker without clearing this field.
  objDpfe().MAR = QStringLiteral("S");

  Pestanas()->setCurrentIndex(1);
  Procesar();
  auto* marco = DatosPropios()->findChild<QGroupBox*>(QStringLiteral("fraMC_2014"));
  auto* picMC = DatosPropios()->findChild<BotonLista*>(QStringLiteral("picMC"));
  EXPECT_TRUE(DatosPropios()->isVisible());
  EXPECT_TRUE(marco->isVisible());
  EXPECT_TRUE(picMC->isEnabled());

  Pestanas()->setCurrentIndex(0);
  Procesar();
  Elegir(EnEditor<BotonLista>("picOpe"), QStringLiteral("A"));
  Pestanas()->setCurrentIndex(1);
  Procesar();
  EXPECT_FALSE(marco->isVisible());
  EXPECT_FALSE(picMC->isEnabled());
  EXPECT_EQ(picMC->Imagen(), 7);
  EXPECT_EQ(objDpfe().MAR, QStringLiteral("S"));
}

}  // namespace
