#pragma once
// The question asked before files are written over ones that exist: the
// user is told which files would be replaced, and may keep them all.

#include <QStringList>

// True when none of `rutas` exists, or when the user, asked with the names
// of those that do, answers Aceptar; false (nothing is to be written) when
// the answer is Cancelar or the box is closed.
bool ConfirmarSobrescritura(const QStringList& rutas);

// The question's text for the files of `rutas` that exist; empty when none
// does.
QString PreguntaSobrescritura(const QStringList& rutas);
