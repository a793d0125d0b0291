#pragma once
// The multi-line text box of the windows: its text wraps over several lines
// but is one line of the record it edits, so it takes no line break; Tab
// leaves it as it leaves any box. Like CajaTexto, its length limit holds for
// what the user types or pastes only: an edit that would take the text past
// the limit, or put a line break in it, is undone.

#include <QPlainTextEdit>

class CajaVariasLineas : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ toPlainText WRITE setPlainText)
  Q_PROPERTY(int MaxLength READ LongitudMaxima WRITE setLongitudMaxima)

 public:
  explicit CajaVariasLineas(QWidget* padre = nullptr);

  // The most characters typing may bring the box to; 0 (the default) sets no
  // limit.
  int LongitudMaxima() const { return longitud_; }
  void setLongitudMaxima(int longitud) { longitud_ = longitud; }

 private:
  // Undoes the edit just made when it broke a line or passed the limit.
  void Comprobar();

  int longitud_ = 0;
  // The text before the edit now being checked, and the cursor's place in it.
  QString anterior_;
  int posicionAnterior_ = 0;
  bool deshaciendo_ = false;
};
