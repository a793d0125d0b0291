#pragma once
// Boxes the program fills in (a proposed year or sequence, a range copied
// from its neighbour, today's date) are replaced rather than edited: typing
// into such a box should not add to what the program wrote.

class QLineEdit;

// From now on `caja` selects its whole text whenever it takes the focus by
// Tab, Shift+Tab, an access key, the program or a click, so that the first
// key typed replaces it. While the box still holds the text the program put
// there, a click into the box that has the focus selects it all again (as
// the first click into a browser's address bar); once the user has edited
// it, such a click places the cursor. A click that drags a selection of its
// own keeps it; the focus coming back with the window (after a message, a
// pop-up list) leaves the cursor where the user had it.
void SeleccionarTodoAlEntrar(QLineEdit* caja);
