/*
 * Empties Qt's whole stack of override cursors, and finds a parent for new dialogs, null when no
 * window is active.
 */
#include "program/shell/dialogos/Puntero.h"

#include <QApplication>
#include <QGuiApplication>

void PunteroNormal() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

QWidget* VentanaPropietaria() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}
