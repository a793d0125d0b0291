#pragma once
// The names of the part files of a split submission file. Paths use "/"
// inside the program; a "\" is taken as a separator as well.

#include <QString>

#include <cstdint>

// The file name of `ruta` up to its first "."; the whole name when it has no
// point. Empty for an empty path or a path without any folder separator.
QString NombreFichero(const QString& ruta);

// The name of part `parte` (from 1) of `ruta`: its folder, its stem, "_",
// parte - 1 with at least two digits, and its extension from the name's
// first point ("/t/LR12_03.txt", part 2: "/t/LR12_03_01.txt"). A bare name
// without a folder is numbered the same way.
QString NombreFicheroNumerado(const QString& ruta, int16_t parte);
