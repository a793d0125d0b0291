#pragma once
// The main window's two image lists, drawn here: ilsMDI16 for the toolbar
// (1 Nuevo, 2 Abrir, 3 Eliminar, 4 Ayuda, 5 Salir) and ilsMDI32, whose
// images 2 (notice) and 3 (question) the message box shows.

#include <QIcon>
#include <QPixmap>

QIcon ilsMDI16(int indice);
QPixmap ilsMDI32(int indice);
