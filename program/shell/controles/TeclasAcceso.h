#pragma once
// Access keys (Alt plus a letter) for a row of captions that carry none, such
// as the top-level menus: each caption gets the first of its letters that no
// caption before it took, marked with "&".

#include <QStringList>

// The captions with their access keys. A caption that already has one keeps
// it (and its letter is taken); a caption whose letters are all taken gets
// none. A literal "&" is doubled so that it is shown, not taken as a key.
QStringList ConTeclasDeAcceso(const QStringList& rotulos);
