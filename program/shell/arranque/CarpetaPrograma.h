#pragma once
// The program's folder, beside which the program leaves the files it writes
// for the user: the converted copy and the error file of the import and
// validation runs, the backups folder, the CD/DVD file it offers.

#include <QString>

// The folder of the running program file, unless another was set.
QString CarpetaPrograma();

// Makes CarpetaPrograma answer `carpeta` (what runs the program's windows
// many times over, the tests, keeps those files in a folder of its own);
// an empty path gives the running program's folder back.
void PonerCarpetaPrograma(const QString& carpeta);
