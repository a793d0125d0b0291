#pragma once
// The numeric text box of the windows (names beginning with "cnu"). Its design
// settings are the whole and decimal digits it takes, whether it takes a minus
// sign, its display format and whether it is locked; at run time the program
// reads and writes its text, writes its value as a plain number, sets it
// bold and flat, and listens to its focus signals. A key that would make it
// no number of the box is refused with the desktop's beep. A flat box with
// the keyboard in it shows a thin frame in the desktop's highlight colour,
// as a framed box shows its own: an empty one would show no more than its
// cursor.

#include <QLineEdit>

class CajaNum : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(QString Text READ text WRITE setText)

 public:
  explicit CajaNum(QWidget* padre = nullptr);

  bool FontBold() const { return font().bold(); }
  void setFontBold(bool negrita);
  // 0 flat, 1 sunken (the default).
  int Appearance() const { return apariencia_; }
  void setAppearance(int apariencia);

  // The number shown, 0 when the box is empty or holds no number.
  double Value() const;
  // Shows the number in the display format; zero shows as an empty box.
  void setValue(double valor);

  // Design settings.
  void PonerDigitos(int enteros, int decimales, bool negativos);
  void PonerFormato(const QString& formato) { formato_ = formato; }
  const QString& Formato() const { return formato_; }
  int DigitosEnteros() const { return enteros_; }
  int Decimales() const { return decimales_; }
  bool PermiteNegativos() const { return negativos_; }

 signals:
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  int apariencia_ = 1;
  int enteros_ = 11;
  int decimales_ = 2;
  bool negativos_ = true;
  QString formato_ = QStringLiteral("#,###,###,###,##0.00");
};
