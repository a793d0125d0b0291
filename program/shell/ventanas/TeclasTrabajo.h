#pragma once
// The keys every working window answers the same way, whatever control has
// the focus: Enter on a focused push button presses it (as Space does); Esc
// does what the window's Cancelar or Cerrar does; and an Alt key that no
// access key took types nothing into a box. A child of the window, it lives
// and ends with it.

#include <QObject>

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

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* ventana_;
  std::function<void()> escape_;
};

// Puts `botones`, in their order, last in the Tab order of `ventana`: Tab
// goes through what is to be filled or chosen first, then the buttons.
void BotonesAlFinal(QWidget* ventana, std::initializer_list<QWidget*> botones);

// The button Esc presses in `ventana`: the first shown and enabled one named
// cmdCancelar, cmdCerrarRtados, cmdCerrarDet or cmdCerrar (a panel's own
// Cerrar before the window's); nullptr when none is.
QAbstractButton* BotonDeSalida(QWidget* ventana);
