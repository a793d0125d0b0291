/*
 * Sounds the desktop beep and counts each call to Pitar.
 */
#include "program/shell/controles/Pitido.h"

#include <QApplication>

namespace {
int pitidos = 0;
}  // namespace

void Pitar() {
  ++pitidos;
  QApplication::beep();
}

int PitidosDados() { return pitidos; }
