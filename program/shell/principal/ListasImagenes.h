#pragma once
// The main window's two image lists, drawn here.
// ilsMDI16: the toolbar's 1 Nuevo, 2 Abrir, 3 Eliminar, 4 Ayuda, 5 Salir;
//   10 a return (the returns and record lists), 12 a declarant (the
//   declarant list).
// ilsMDI32: 1 opening and 6 deleting a declarant (the declarant list's
//   mode); 2 notice and 3 question (the message box); 4 a picker button at
//   rest, 5 with the focus, 7 disabled.
// Any other index is an empty picture.

#include <QIcon>
#include <QPixmap>

QIcon ilsMDI16(int indice);
QPixmap ilsMDI32(int indice);
