/*
 * Stores each entry's key in the item's own data, apart from the visible text, and finds
 * duplicates by scanning the list.
 */
#include "program/shell/listas/ElementosLista.h"

#include <QTreeWidget>

#include "library/data/Fallo.h"
#include "program/shell/fallos/Relanzar.h"

namespace {
constexpr long FalloClaveRepetida = 35602;
constexpr int kPapelClave = Qt::UserRole;
}  // namespace

QTreeWidgetItem* AnadirElemento(QTreeWidget* lista, const QString& clave, const QString& texto) {
  // The scan comes first because building an item with the list as its parent already appends it.
  for (int i = 0; i < lista->topLevelItemCount(); ++i)
    if (ClaveElemento(lista->topLevelItem(i)) == clave)
      throw Kendrum::Fallo(FalloClaveRepetida, kOrigenVertalo,
                           QStringLiteral("La clave no es única en la colección: %1").arg(clave));
  auto* elemento = new QTreeWidgetItem(lista, QStringList{texto});
  elemento->setData(0, kPapelClave, clave);
  return elemento;
}

QString ClaveElemento(const QTreeWidgetItem* elemento) {
  return elemento->data(0, kPapelClave).toString();
}

// "c01" gives "01", and "c" gives the empty code.
QString CodigoElemento(const QTreeWidgetItem* elemento) { return ClaveElemento(elemento).mid(1); }
