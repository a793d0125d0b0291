#pragma once
// Selection of a row of a large list (the record list), as the small lists
// select their entries (SeleccionLista.h): the row becomes the selected and
// current one, and is scrolled into view only while the list is visible. An
// empty list is left alone.

#include <cstdint>

class QTableView;

void SeleccionarUltimo(QTableView* tabla);
// `indice` counts from 1; outside 1 to the number of rows it is fault 35600
// (index out of bounds).
void SeleccionarElemento(QTableView* tabla, int32_t indice);
// Scrolls the current row into view.
void MostrarActual(QTableView* tabla);
