#pragma once
// A box that only shows what the program writes into it (a total, a count,
// the header of the return being worked on, the description of a code). It
// is read-only, not disabled: a disabled box draws its text in the faint
// colour of a control that cannot be used, which makes a value hard to read.
// The keyboard passes it by; the mouse can still select its text. It shows no
// white field to type in and no focus frame.

class QWidget;

void MostrarSoloLectura(QWidget* caja);
