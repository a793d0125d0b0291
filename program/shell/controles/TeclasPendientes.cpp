/*
 * Tracks held keys by key code: a press adds one, its release removes it.
 */
#include "program/shell/controles/TeclasPendientes.h"

#include <QKeyEvent>

void TeclasPendientes::Anotar(const QEvent* evento) {
  if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return;
  const auto* tecla = static_cast<const QKeyEvent*>(evento);
  // Auto-repeat can send releases too, which would drop a key still held.
  if (tecla->isAutoRepeat()) return;
  if (evento->type() == QEvent::KeyPress)
    teclas_.insert(tecla->key());
  else
    teclas_.remove(tecla->key());
}
