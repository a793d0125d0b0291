/*
 * Closes the open windows whose name is not the given one: it first lists them as guarded
 * pointers, then asks those still alive to close.
 */
#include "program/shell/ventanas/CerrarFormularios.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace {

// The program's windows: named top-level widgets other than pop-ups and tips,
// and the windows inside any document area.
QList<QPointer<QWidget>> VentanasAbiertas() {
  QList<QPointer<QWidget>> ventanas;
  for (QWidget* ventana : QApplication::topLevelWidgets()) {
    const Qt::WindowType tipo = ventana->windowType();
    // An unnamed window is left out together with any document area inside it.
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || ventana->objectName().isEmpty()) continue;
    ventanas.append(ventana);
    for (const QMdiArea* area : ventana->findChildren<QMdiArea*>())
      for (QMdiSubWindow* hija : area->subWindowList())
        if (hija->widget()) ventanas.append(hija->widget());
  }
  return ventanas;
}

}  // namespace

void CerrarFormularios(const QString& nombre) {
  for (const QPointer<QWidget>& ventana : VentanasAbiertas()) {
    // Closing one window may destroy others in the list; their QPointer then reads null.
    if (!ventana || ventana->objectName() == nombre) continue;
    // A document is closed through its QMdiSubWindow frame; a top-level window has none.
    auto* marco = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
    if (marco)
      marco->close();
    else
      ventana->close();
  }
}
