#pragma once
// A working window of the main window's document area (the declarant window,
// the declarant list, the returns window...). There is one window of each
// name: MostrarVentana opens it there, or brings forward the one already
// open. A window leaves through Descargar or Cambiar, which take effect once
// the running handler has returned, so that no widget is closed or destroyed
// beneath the handler that asked for it. From its creation to its close the
// window holds the main window's commands (VentanasTrabajo.h), and answers
// Enter and Esc as every working window does (TeclasTrabajo.h).

#include <QString>
#include <QWidget>

class QMdiSubWindow;
namespace Kendrum {
class Fallo;
}

class VentanaMDI : public QWidget {
  Q_OBJECT

 public:
  explicit VentanaMDI(QWidget* padre = nullptr);

  // Unloads this window once the running handler has returned.
  void Descargar();
  // The same, then opens the window named `siguiente` (MostrarVentana).
  void Cambiar(const QString& siguiente);
  // From Descargar or Cambiar on, the window is on its way out: opening its
  // name again opens a fresh window.
  bool Descargando() const { return descargando_; }

  // The program is about to end (Salir, the main window's close box, the
  // desktop's session ending): true when this window may go. A window
  // holding unsaved changes asks its own question first, the one its close
  // box or Cancelar asks: refusing keeps the program, the window and the
  // changes; accepting throws the changes away as its Cancelar does, so
  // that nothing asks again. By default a window holds nothing to lose.
  virtual bool ConfirmarSalida() { return true; }

 protected:
  // The close box of the window's frame. The window stays open unless this
  // unloads it; by default it does.
  virtual void CerrarConMarco() { Descargar(); }
  // Each time the window becomes the active one of the document area.
  virtual void Form_Activate() {}
  // A fault leaving either of the two goes to the error window, under the
  // window's name and "<name>.Form_QueryUnload" or "<name>.Form_Activate".

  // A handler of the window (`evento`) met a return, declarant or record
  // that another copy of the program deleted (EsFilaEliminada). The window
  // tells the user (InformarFilaEliminada) and goes back to a sound place;
  // by default it only tells, nothing saved said of nothing.
  virtual void FilaEliminada(const QString& evento, const Kendrum::Fallo& fallo);

  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

  // When nothing in the window has the focus, the control of it that had
  // the focus last takes it back, or else its first control that Tab
  // reaches (always the first, with `siempre`), so that the keyboard works
  // at once; run on every activation, and by a window that has just
  // replaced or reordered its controls.
  void EnfocarPrimero(bool siempre = false);

 private:
  void Salir(const QString& siguiente);
  void Enmarcar(QMdiSubWindow* marco);

  bool descargando_ = false;
  bool cerrando_ = false;
};

// Opens the window registered under `nombre` (RegistroVentanas) in the main
// window's document area, its frame sized to the window, and makes it the
// active one; when a window of that name is open there already (and not on
// its way out), brings that one forward instead. With no main window (a test
// of one window alone) the window stands on its own. Answers the window.
QWidget* MostrarVentana(const QString& nombre);
