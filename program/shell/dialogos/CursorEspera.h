#pragma once
// The hourglass pointer for the life of this guard, restored on every way
// out of the long work it covers.

#include <QCursor>
#include <QGuiApplication>

class CursorEspera {
 public:
  CursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};
