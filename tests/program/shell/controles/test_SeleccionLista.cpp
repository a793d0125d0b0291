/*
 * Checks selection in a QTreeWidget by first, last and 1-based position, and whether the list
 * scrolls to the chosen entry. Each test builds its own list with Lista and reads the outcome
 * through Seleccionada, the current item or the vertical scroll bar.
 */
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/controles/SeleccionLista.h"

namespace {

// A list of `cantidad` entries, short enough to need scrolling.
std::unique_ptr<QTreeWidget> Lista(int cantidad, bool visible) {
  auto lista = std::make_unique<QTreeWidget>();
  lista->resize(200, 120);
  for (int i = 1; i <= cantidad; ++i)
    lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
  if (visible) lista->show();
  return lista;
}

// Gives the 1-based position of the selected entry, or 0 unless exactly one entry is selected and
// it is also the current one; a selection and a current item that disagree therefore fail the
// test.
int Seleccionada(const QTreeWidget& lista) {
  const auto elegidas = lista.selectedItems();
  if (elegidas.size() != 1 || elegidas.front() != lista.currentItem()) return 0;
  return lista.indexOfTopLevelItem(elegidas.front()) + 1;
}

TEST(SeleccionLista, FirstLastAndByIndex) {
  auto lista = Lista(50, true);
  SeleccionarUltimo(lista.get());
  EXPECT_EQ(Seleccionada(*lista), 50);
  EXPECT_GT(lista->verticalScrollBar()->value(), 0);
  SeleccionarPrimero(lista.get());
  EXPECT_EQ(Seleccionada(*lista), 1);
  EXPECT_EQ(lista->verticalScrollBar()->value(), 0);
  SeleccionarElemento(lista.get(), 30);
  EXPECT_EQ(Seleccionada(*lista), 30);
  EXPECT_GT(lista->verticalScrollBar()->value(), 0);
}

TEST(SeleccionLista, AHiddenListIsSelectedWithoutScrolling) {
  auto lista = Lista(50, false);
  SeleccionarUltimo(lista.get());
  EXPECT_EQ(Seleccionada(*lista), 50);
  SeleccionarElemento(lista.get(), 40);
  EXPECT_EQ(Seleccionada(*lista), 40);
  lista->show();
  // Showing the list afterwards must not carry out a late scroll.
  EXPECT_EQ(lista->verticalScrollBar()->value(), 0);
}

TEST(SeleccionLista, AnEmptyListIsLeftAlone) {
  auto lista = Lista(0, true);
  SeleccionarPrimero(lista.get());
  SeleccionarUltimo(lista.get());
  SeleccionarElemento(lista.get(), 3);
  EXPECT_EQ(lista->currentItem(), nullptr);
}

TEST(SeleccionLista, AnIndexOutsideTheListIsTheListsFault) {
  auto lista = Lista(3, true);
  // With three entries the valid positions are 1 to 3, so 0 and 4 are the nearest values outside.
  for (int indice : {0, 4, -1}) {
    EXPECT_THROW(SeleccionarElemento(lista.get(), indice), Kendrum::Fallo) << indice;
  }
  SeleccionarElemento(lista.get(), 3);
  EXPECT_EQ(Seleccionada(*lista), 3);
}

}  // namespace
