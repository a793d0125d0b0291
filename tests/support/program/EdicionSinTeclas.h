#pragma once
// Text put into a box without typing it, as a user does: the box's own
// context menu (Select All, then Paste, Undo or Redo), and a text dragged
// from another program and dropped on the box. None of them sends a key.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <memory>

#include <gtest/gtest.h>

namespace Prueba {

// The entries of a text box's context menu used here.
enum class Menu { kDeshacer, kRehacer, kPegar, kSeleccionarTodo };

// Triggers that entry of `caja`'s context menu, as a click on it does. The
// entries are found by their place and told apart by their shortcut, which
// the menu shows in any language.
inline void MenuContextual(QLineEdit* caja, Menu entrada) {
  struct Lugar {
    int posicion;
    QKeySequence::StandardKey atajo;
  };
  const Lugar lugares[] = {{0, QKeySequence::Undo},
                           {1, QKeySequence::Redo},
                           {5, QKeySequence::Paste},
                           {8, QKeySequence::SelectAll}};
  const Lugar lugar = lugares[static_cast<int>(entrada)];
  const std::unique_ptr<QMenu> menu(caja->createStandardContextMenu());
  const QList<QAction*> acciones = menu->actions();
  ASSERT_GT(acciones.size(), lugar.posicion);
  QAction* accion = acciones[lugar.posicion];
  const QString atajo = QKeySequence(lugar.atajo).toString(QKeySequence::NativeText);
  ASSERT_TRUE(accion->text().endsWith(u'\t' + atajo)) << accion->text().toStdString();
  ASSERT_TRUE(accion->isEnabled()) << accion->text().toStdString();
  accion->trigger();
}

// `texto` pasted over the whole text of `caja` through its context menu.
inline void Pegar(QLineEdit* caja, const QString& texto) {
  QApplication::clipboard()->setText(texto);
  // An empty box has nothing to select.
  if (!caja->text().isEmpty()) MenuContextual(caja, Menu::kSeleccionarTodo);
  MenuContextual(caja, Menu::kPegar);
}

// `texto` dragged from elsewhere and dropped at the start of `caja`.
inline void Soltar(QLineEdit* caja, const QString& texto) {
  QMimeData datos;
  datos.setText(texto);
  const QPointF punto(1, caja->height() / 2.0);
  QDragEnterEvent entra(punto.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caja, &entra);
  QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(caja, &suelta);
}

}  // namespace Prueba
