#pragma once
// The entries of the program's small lists (pop-up code lists): each carries
// its key, "c" followed by its code, so that the empty code has the key "c"
// and a code is never taken for a position.

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// Adds an entry at the end of `lista` with the key and the text in its first
// column. A key the list holds already is fault 35602, and nothing is added.
QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto);

QString ClaveElemento(const QTreeWidgetItem* elemento);
// The key without its first character.
QString CodigoElemento(const QTreeWidgetItem* elemento);
