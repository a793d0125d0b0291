#pragma once
// The key handling of a window that sees every key before its controls do
// (the declarant window, the records window, and the editors inserted in
// them). Each typed character goes through the key filter ValidarCaracter,
// which drops it (with the desktop's beep) or hands back the character the
// control gets instead (letters become capitals). Enter then moves the focus on to the next field,
// as Tab does; a control the window names takes Enter as its own command
// instead (a code box opens its list), and a button takes it as a click. Keys
// that type nothing (arrows, Delete, function keys, Esc), the boxes' Ctrl
// commands and Alt access keys pass untouched, and so do the keys of other
// windows, the window's modal pop-ups included.
//
// A child of the window, it lives and ends with it.

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

class TeclasVentana : public QObject {
  Q_OBJECT

 public:
  explicit TeclasVentana(QWidget* ventana);

  // Enter in `control` runs `accion` and goes no further. The action is a
  // top-level handler: it hands its faults to the error window itself
  // (AtenderEvento).
  void AlPulsarEnter(QWidget* control, std::function<void()> accion);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Atender(QWidget* control, QKeyEvent* tecla);
  // Delivers a key to `control` as if typed there, past this filter.
  void Entregar(QWidget* control, QKeyEvent&& tecla);

  QWidget* ventana_;
  std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> accionesEnter_;
  bool entregando_ = false;
};
