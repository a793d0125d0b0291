#pragma once
// The program's help: HTML pages beside the program, in Ayuda/Ayuda
// (Spanish) and Ayuda/Laguntza (Basque), shown in a help window.

#include <QString>

class QWidget;
class QTextBrowser;

// Help topics below the program's folder.
inline const QString kTemaAyuda = QStringLiteral("/Ayuda/Ayuda/indice.htm");
inline const QString kTemaLaguntza = QStringLiteral("/Ayuda/Laguntza/sarrera.htm");

// The topic of the help in the language code `idi`: Spanish for "C", Basque
// for any other code.
QString TemaAyuda(const QString& idi);

// Opens the help window, owned by `ventana`, at `tema` (a page's path below
// the program's folder). One help window serves the whole program: a second
// call brings it forward at the new topic.
void MostrarAyuda(const QString& tema, QWidget* ventana);

// The help window's page viewer, when the window is open.
QTextBrowser* VisorAyuda();
