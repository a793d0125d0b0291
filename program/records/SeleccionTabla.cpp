#include "program/records/SeleccionTabla.h"

#include <QItemSelectionModel>
#include <QTableView>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace {

constexpr long FalloIndiceLista = 35600;

// The row's first column on view: a view scrolls to no cell of a hidden one.
QModelIndex Celda(const QTableView* tabla, int fila) {
  int columna = 0;
  while (columna + 1 < tabla->model()->columnCount() && tabla->isColumnHidden(columna)) ++columna;
  return tabla->model()->index(fila, columna);
}

void Seleccionar(QTableView* tabla, int fila) {
  const QModelIndex indice = Celda(tabla, fila);
  // The view would otherwise scroll to its current row on its own, also
  // later when a hidden list is shown.
  const bool desplazamiento = tabla->hasAutoScroll();
  tabla->setAutoScroll(false);
  tabla->selectionModel()->setCurrentIndex(
      indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  tabla->setAutoScroll(desplazamiento);
  if (tabla->isVisible()) tabla->scrollTo(indice);
}

}  // namespace

void SeleccionarUltimo(QTableView* tabla) {
  const int cantidad = tabla->model()->rowCount();
  if (cantidad > 0) Seleccionar(tabla, cantidad - 1);
}

void SeleccionarElemento(QTableView* tabla, int32_t indice) {
  const int cantidad = tabla->model()->rowCount();
  if (cantidad == 0) return;
  if (indice < 1 || indice > cantidad)
    throw Kendrum::Fallo(FalloIndiceLista, kOrigenVertalo,
                         QStringLiteral("Índice fuera de los límites"));
  Seleccionar(tabla, indice - 1);
}

void MostrarActual(QTableView* tabla) {
  const QModelIndex actual = tabla->currentIndex();
  if (actual.isValid()) tabla->scrollTo(Celda(tabla, actual.row()));
}
