#pragma once
// A frame or filled rectangle that decorates a window (the "shp" controls):
// a border in BorderColor and, when BackStyle is 1 (opaque), a fill in
// BackColor. Takes no input.

#include <QColor>
#include <QWidget>

class Forma : public QWidget {
  Q_OBJECT

 public:
  explicit Forma(QWidget* padre = nullptr);

  QColor BackColor() const { return fondo_; }
  void setBackColor(const QColor& color);
  QColor BorderColor() const { return borde_; }
  void setBorderColor(const QColor& color);
  int BackStyle() const { return estiloFondo_; }
  void setBackStyle(int estilo);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QColor fondo_ = Qt::white;
  QColor borde_ = Qt::black;
  int estiloFondo_ = 0;
};
