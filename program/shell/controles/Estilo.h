#pragma once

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
