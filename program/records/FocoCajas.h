#pragma once
// The focus steps the own-data editors share: a box selects its whole text
// when it receives the focus, commits when the user leaves it for another
// control, and takes the focus back when its value was refused.

class QEvent;
class QWidget;

// True for a focus-out by which the user leaves the box for another control.
// The window itself losing the focus (to another window, a pop-up list, a
// message box) is no leaving: the box keeps its place and commits later.
bool SaleDeLaCaja(const QEvent* evento);

// True for a focus-in by which the user enters the box (Tab, a click, an
// access key, the program). The focus coming back with the window (from
// another application, the box's context menu, a message box) is no
// entering: the cursor stays where the user had it, and what was typed
// before is not selected for the next key to replace.
bool EntraEnLaCaja(const QEvent* evento);

// Selects the whole text of `caja`, a text box or a multi-line box, once the click that brought the
// focus has placed its cursor.
void SeleccionarAlEntrar(QWidget* caja);

// Gives the focus back to `caja` once the focus change now under way has
// ended.
void DevolverFoco(QWidget* caja);
