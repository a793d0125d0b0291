#pragma once
// Two things every window reads off its controls the same way: the `Tag`, a
// free text a control carries for the program (the key of the model field a
// box edits, the key of the list a list view shows), and the text a box shows.

#include <QString>

class QWidget;

// The control's Tag; empty text when it was never set. Any control carries
// one: it lives with the control, in a small object of its own.
QString Tag(const QWidget* control);
void PonerTag(QWidget* control, const QString& tag);

// The text a box shows, as the user sees it: a masked box (the date box)
// with its placeholders, a numeric box in its display format; text boxes,
// editable lists and multi-line boxes. Any other control is fault 438.
QString TextoCaja(const QWidget* control);
