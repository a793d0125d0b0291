#pragma once
// The description of a code in one of the program's code lists ("PAIS",
// "CLAVE", "LIBRO", "OPE"...), as the pop-up list shows it.

#include <QString>

// The upper-case text of the list's entry whose code is `codigo` (case
// counts); empty text when the list has no such entry. Read off a list of its
// own, so that the shared pop-up, which may be handing over a choice at that
// moment, is left alone.
QString DescripcionCodigo(const QString& lista, const QString& codigo);
