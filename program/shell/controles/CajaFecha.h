#pragma once
// The masked date box: a text box whose input mask keeps the "/" separators in
// place and shows "_" for each position not typed yet. Its Text is what it
// shows, placeholders included ("__/__/____" when untouched), as the date
// conversions expect it. A click beyond what is typed puts the cursor right
// after it (in an empty box, at the first position), so that the date is
// typed from its start; a key the mask refuses beeps.

#include <QLineEdit>

class CajaFecha : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Mask READ Mask WRITE setMask)
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  explicit CajaFecha(QWidget* padre = nullptr);

  // The mask in the classic form: "#" a digit, any other character a
  // separator kept in place ("##/##/####").
  QString Mask() const { return mascara_; }
  void setMask(const QString& mascara);
  // What the box shows, placeholders included.
  QString Text() const { return displayText(); }

  // The mask of the current language: "##/##/####" (dd/mm/yyyy) in Spanish,
  // "####/##/##" (yyyy/mm/dd) in Basque. The box shows its text in the
  // mask's layout, which is the display format.
  void PonerIdioma();

 signals:
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  // The position right after the last digit typed; 0 in an empty box.
  int FinTecleado() const;

  QString mascara_;
};
