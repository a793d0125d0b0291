#pragma once
// The keys pressed inside a window whose release has not come yet. A window
// that binds its boxes on every key release binds once more when an edit
// ends while a key is still held (a button clicked before the last key was
// released), and only then: binding unchanged boxes may mark a model
// modified by the form of a number alone.

#include <QSet>

class QEvent;

class TeclasPendientes {
 public:
  // Notes a key press or release (repeats of a held key are no new press).
  void Anotar(const QEvent* evento);
  // True while a key pressed inside the window is still held.
  bool HayPendientes() const { return !teclas_.isEmpty(); }
  // Forgets the held keys, once they have been bound.
  void Olvidar() { teclas_.clear(); }

 private:
  QSet<int> teclas_;
};
