#pragma once

class QLineEdit;
class QWidget;

// The program's look, applied by every window to itself when it loads (and
// by a user control to itself): each control is chosen by the beginning of
// its name, in any case, the first match deciding:
//   "cmd" buttons             grey background
//   "SHPTIT" title shapes     grey fill and border
//   "SHPMARCO1" frames        grey border
//   "SHPMARCO2" frames        teal border
//   "LBLTIT" title labels     dark green text
//   "LBL" other labels        grey background, dark green text
//   "CNU" numeric boxes       flat
// A control that matches none is left alone; one that lacks the property its
// prefix sets is fault 438.
void AplicarEstilo(QWidget* ventana);

// A box that only shows: it takes neither typing nor the focus (Tab passes it
// by, no focus frame), and has no white field: the window's colour stands
// behind its text, unless the window gave the box a colour of its own. Its
// enabled state, and with it the colour of its text, stays the caller's.
void PresentarSoloLectura(QLineEdit* caja);
