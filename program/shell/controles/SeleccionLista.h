#pragma once
// Selection of an entry of a small list (declarants, returns, pop-up lists).
// The entry becomes the list's selected and current entry; it is scrolled into
// view only while the list is visible. An empty list is left alone.

#include <cstdint>

class QTreeWidget;

void SeleccionarPrimero(QTreeWidget* lista);
void SeleccionarUltimo(QTreeWidget* lista);
// `indice` counts from 1; outside 1 to the number of entries it is fault
// 35600 (index out of bounds).
void SeleccionarElemento(QTreeWidget* lista, int32_t indice);
