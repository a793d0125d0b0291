#pragma once
// The records window: a header with the current declarant and return, and a
// container, fraContenedor, holding one control made at run time under the
// name "ctrdatos": the record list or the record editor. The window edits
// nothing itself; it swaps the two on their request (their signals) and
// takes the user back to the returns window. Opened by name,
// "frmDeclarados_718", from the returns window.
//
// The list and the editor ask for the swap from inside their own handlers,
// so the swap runs once the running handler has returned: a control is never
// destroyed beneath itself.

#include <QPointer>

#include <cstdint>

#include "program/records/ModoDescarga.h"
#include "program/shell/ventanas/VentanaMDI.h"

class QFrame;
class ctrDeclarado;

class frmDeclarados_718 : public VentanaMDI {
  Q_OBJECT

 public:
  // What the container holds.
  static constexpr int32_t kLista = 1;
  static constexpr int32_t kEditor = 2;

  explicit frmDeclarados_718(QWidget* padre = nullptr);

  // The record editor, when it shows, asks about a changed record.
  bool ConfirmarSalida() override;

 public slots:
  // The record editor into the container.
  void InsertarControlDeclarado();
  // kLista or kEditor into the container.
  void InsertarControl(int tipo);
  // With Cerrar: back to the returns window, showing its list with the
  // current return; this window closes. Any other mode does nothing here.
  void descarga(ModoDescarga modo);

 protected:
  // The record editor, made into `contenedor` and connected to this window;
  // a test may stand in for it.
  virtual QWidget* CrearEditor(QWidget* contenedor);

  // The close box leaves as the list's Cerrar does, once a changed record
  // in the editor may be dropped.
  void CerrarConMarco() override;

 private:
  void AñadirCaptions();
  QWidget* CrearLista(QWidget* contenedor);
  // Replaces the control "ctrdatos" at once. When the new control cannot be
  // made, the old one stays and the fault reaches the caller.
  void Insertar(int32_t tipo);

  QFrame* fraContenedor_ = nullptr;
  // The record editor while the container holds it.
  QPointer<ctrDeclarado> editor_;
  // The swap asked for and not yet made; 0 none.
  int32_t pendiente_ = 0;
};
