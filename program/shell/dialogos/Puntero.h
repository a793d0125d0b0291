#pragma once
// The mouse pointer and the owner of the program's dialogs.

class QWidget;

// The default arrow again, whatever long work left the hourglass on.
void PunteroNormal();

// The window a new dialog belongs to: the modal one on top, else the active.
QWidget* VentanaPropietaria();
