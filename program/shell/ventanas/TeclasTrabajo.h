#pragma once
// The keys every working window answers the same way, whatever control has
// the focus: Enter on a focused push button presses it (as Space does); Esc
// does what the window's Cancelar or Cerrar does; and an Alt key that no
// access key took types nothing into a box. A child of the window, it lives
// and ends with it.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QWidget;

class TeclasTrabajo : public QObject {
  Q_OBJECT

 public:
  // `escape` runs on Esc when the window shows no button to leave by.
  TeclasTrabajo(QWidget* ventana, std::function<void()> escape);

  // What Esc does in the window: its Cancelar or Cerrar, else `escape`.
  void Escape();

  // The button Esc presses: the first shown and enabled of those given to
  // SalidaConEsc, in the order given; nullptr when none is.
  QAbstractButton* BotonDeSalida() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  friend void SalidaConEsc(QAbstractButton* boton);

  QWidget* ventana_;
  std::function<void()> escape_;
  // A button that goes (a control replaced with its Cancelar) drops out.
  QList<QPointer<QAbstractButton>> salidas_;
};

// Esc in the working window that holds `boton` presses it, when it is the
// first shown and enabled of the buttons given so there: each window gives
// its Cancelar or Cerrar where it makes it, a panel's own Cerrar before the
// window's; a control the window holds gives its own. Outside a working
// window (a control alone) Esc has nothing to press.
void SalidaConEsc(QAbstractButton* boton);

// Puts `botones`, in their order, last in the Tab order of `ventana`: Tab
// goes through what is to be filled or chosen first, then the buttons.
void BotonesAlFinal(QWidget* ventana, std::initializer_list<QWidget*> botones);
