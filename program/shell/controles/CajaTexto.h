#pragma once
// The text box of the windows (the "txt" controls). Its length limit holds
// for what the user types or pastes only: a text the program writes into it
// is shown whole, however long. A key or a paste that would take the text past
// the limit is refused, with the desktop's beep; a box that already holds more
// than its limit can still be shortened.

#include <QLineEdit>

class CajaTexto : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(int MaxLength READ LongitudMaxima WRITE setLongitudMaxima)

 public:
  explicit CajaTexto(QWidget* padre = nullptr);

  // The most characters typing may bring the box to; 0 (the default) sets no
  // limit.
  int LongitudMaxima() const { return longitud_; }
  void setLongitudMaxima(int longitud) { longitud_ = longitud; }

 private:
  class LimiteEscritura;

  int longitud_ = 0;
  // The text before the edit now being checked.
  QString anterior_;
};
