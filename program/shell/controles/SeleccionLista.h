#pragma once
// Selection of an entry of a list in report view (declarants, returns,
// pop-up lists), over items or over a model of its own. The entry becomes the
// list's selected and current entry; it is scrolled into view only while the
// list is visible. An empty list is left alone.

#include <cstdint>

class QTreeView;

void SeleccionarPrimero(QTreeView* lista);
void SeleccionarUltimo(QTreeView* lista);
// `indice` counts from 1; outside 1 to the number of entries it is fault
// 35600 (index out of bounds).
void SeleccionarElemento(QTreeView* lista, int32_t indice);
