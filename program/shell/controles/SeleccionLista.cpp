#include "program/shell/controles/SeleccionLista.h"

#include <QItemSelectionModel>
#include <QTreeView>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr long FalloIndiceLista = 35600;

// The first column the user sees. The record lists keep the key in a column
// 0 twips wide; a current cell there has no width, and the view then moves
// the selection from it onto the wrong row when the arrow keys move it.
int PrimeraColumnaVisible(const QTreeView* lista) {
  for (int c = 0; c < lista->model()->columnCount(); ++c)
    if (!lista->isColumnHidden(c) && lista->columnWidth(c) > 0) return c;
  return 0;
}

void Seleccionar(QTreeView* lista, int fila, bool siempreALaVista) {
  const QModelIndex indice = lista->model()->index(fila, PrimeraColumnaVisible(lista));
  const bool aLaVista = siempreALaVista || lista->isVisible();
  // The view would otherwise scroll to its current entry on its own, also
  // later when a hidden list is shown.
  const bool desplazamiento = lista->hasAutoScroll();
  lista->setAutoScroll(false);
  lista->selectionModel()->setCurrentIndex(
      indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  lista->setAutoScroll(desplazamiento);
  if (aLaVista) lista->scrollTo(indice);
}

int Cantidad(const QTreeView* lista) { return lista->model()->rowCount(); }

}  // namespace

void SeleccionarPrimero(QTreeView* lista) {
  if (Cantidad(lista) > 0) Seleccionar(lista, 0, true);
}

void SeleccionarUltimo(QTreeView* lista) {
  const int cantidad = Cantidad(lista);
  if (cantidad > 0) Seleccionar(lista, cantidad - 1, false);
}

void SeleccionarElemento(QTreeView* lista, int32_t indice) {
  const int cantidad = Cantidad(lista);
  if (cantidad == 0) return;
  if (indice < 1 || indice > cantidad)
    throw Kendrum::Fallo(FalloIndiceLista, kOrigenVertalo,
                         QStringLiteral("Índice fuera de los límites"));
  Seleccionar(lista, indice - 1, false);
}
