#pragma once
// The please-wait note (strings 398 and 399) with the hourglass pointer, shown
// while long work runs that the user has nothing to do in, such as reading a
// whole return; it closes on every way out of that work.

#include <QCoreApplication>

#include "program/resources/TablaCadenas.h"
#include "program/shell/dialogos/CursorEspera.h"
#include "program/shell/dialogos/frmMsgBox_718.h"

class NotaEspera {
 public:
  NotaEspera() {
    MostrarMensaje(Texto(398), Texto(399), kMensajeNota);
    // The note paints before the work takes the thread.
    QCoreApplication::processEvents();
  }
  ~NotaEspera() { CerrarMensaje(); }
  NotaEspera(const NotaEspera&) = delete;
  NotaEspera& operator=(const NotaEspera&) = delete;

 private:
  CursorEspera espera_;
};
