#pragma once
// Reading one value of an INI file the way Windows' profile functions read
// it, since the version service writes its answer for them.

#include <QString>

// The value of `clave` in section `seccion` of `archivo` (Windows-1252 text,
// lines ended by CR LF or LF). Section and key names compare without regard
// to case; the first section and the first key of that name count; lines
// starting with ";" are comments; the value is trimmed and one pair of
// matching quotes around it is removed; a value longer than 1023 characters
// is cut there. A missing file, section or key gives a single blank.
QString LeerIni(const QString& seccion, const QString& clave, const QString& archivo);
