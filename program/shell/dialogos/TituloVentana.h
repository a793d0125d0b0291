#pragma once
// Window titles shown whole: the window manager cuts a title that does not
// fit the title bar, so a window is made at least as wide as its title needs.

#include <QString>

// The width in pixels a window needs for `titulo` to show whole in its title
// bar beside the window's icon and buttons (the bar's font is bold).
int AnchoParaTitulo(const QString& titulo);

// From now on every message box of the program and of Qt's dialogs (the
// file dialog's overwrite question among them) opens at least as wide as its
// title needs. Once is enough; later calls do nothing.
void MantenerTitulosEnteros();
