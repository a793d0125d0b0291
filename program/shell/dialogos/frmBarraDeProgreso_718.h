#pragma once
// The progress window of long work. The caller sets ProgresoMaximo, the
// title and the place, shows the window, and calls AvanzarProgreso once per
// step, stopping as soon as it answers true (the user cancelled). The window
// closes itself when the steps reach the maximum or on cancel.

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class frmBarraDeProgreso_718 : public QWidget {
  Q_OBJECT

 public:
  explicit frmBarraDeProgreso_718(QWidget* propietario = nullptr);

  void setTitulo(const QString& titulo);
  QProgressBar* bpgGeneral() const { return bpgGeneral_; }
  // Work that cannot stop midway hides it.
  QPushButton* cmdCancelar() const { return cmdCancelar_; }

  // Brings the bar to ProgresoActual, or closes the window when the steps
  // reached the maximum or the user cancelled; `cancelado` tells which.
  // Pending window events run here: that is when a click on Cancelar counts.
  // The bar is redrawn at once after a step of 1/50 of its length or more;
  // after smaller steps, once it moved by 1/200 and 50 ms after it was last
  // redrawn, so that a loop of many small steps does not spend its time
  // drawing it.
  void ActivarProgreso(bool& cancelado);

  // Unload: the window hidden, the cancel mark cleared, ProgresoActual 0.
  void Descargar();

  // The clock of the repaint throttle, in milliseconds from any origin; an
  // empty one puts back the steady clock it starts with.
  void PonerReloj(std::function<int64_t()> reloj);

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  QLabel* lblTitulo_ = nullptr;
  QProgressBar* bpgGeneral_ = nullptr;
  QPushButton* cmdCancelar_ = nullptr;
  bool cancelar_ = false;
  std::function<int64_t()> reloj_;
  int64_t dibujadoEn_ = 0;  // the clock when the bar last moved
  int32_t anterior_ = 0;    // ProgresoActual at the last step
};

// The program's one progress window, created on first use.
frmBarraDeProgreso_718& BarraDeProgreso();

// Adds `pasos` to ProgresoActual and updates the progress window; true when
// the user has cancelled.
bool AvanzarProgreso(int32_t pasos);
