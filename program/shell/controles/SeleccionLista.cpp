#include "program/shell/controles/SeleccionLista.h"

#include <QTreeWidget>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr long FalloIndiceLista = 35600;

// The first column the user sees. The record lists keep the key in a column
// 0 twips wide; a current cell there has no width, and the view then moves
// the selection from it onto the wrong row when the arrow keys move it.
int PrimeraColumnaVisible(const QTreeWidget* lista) {
  for (int c = 0; c < lista->columnCount(); ++c)
    if (!lista->isColumnHidden(c) && lista->columnWidth(c) > 0) return c;
  return 0;
}

void Seleccionar(QTreeWidget* lista, int fila, bool siempreALaVista) {
  QTreeWidgetItem* elemento = lista->topLevelItem(fila);
  const bool aLaVista = siempreALaVista || lista->isVisible();
  // The view would otherwise scroll to its current entry on its own, also
  // later when a hidden list is shown.
  const bool desplazamiento = lista->hasAutoScroll();
  lista->setAutoScroll(false);
  lista->setCurrentItem(elemento, PrimeraColumnaVisible(lista));
  lista->setAutoScroll(desplazamiento);
  elemento->setSelected(true);
  if (aLaVista) lista->scrollToItem(elemento);
}

}  // namespace

void SeleccionarPrimero(QTreeWidget* lista) {
  if (lista->topLevelItemCount() > 0) Seleccionar(lista, 0, true);
}

void SeleccionarUltimo(QTreeWidget* lista) {
  const int cantidad = lista->topLevelItemCount();
  if (cantidad > 0) Seleccionar(lista, cantidad - 1, false);
}

void SeleccionarElemento(QTreeWidget* lista, int32_t indice) {
  const int cantidad = lista->topLevelItemCount();
  if (cantidad == 0) return;
  if (indice < 1 || indice > cantidad)
    throw Kendrum::Fallo(FalloIndiceLista, kOrigenVertalo,
                         QStringLiteral("Índice fuera de los límites"));
  Seleccionar(lista, indice - 1, false);
}
