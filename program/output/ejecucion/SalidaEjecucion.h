#pragma once
// What the import and file-validation windows share around a run: the error
// file opened for the user, and the way back when the window closes.

#include <QString>

// Where the runs write their error file, "ErrImp718.txt".
QString RutaArchivoErrores();

// Opens the error file with the program the desktop has for text files;
// when the desktop cannot, a message says so and names the file's full path.
void AbrirArchivoErrores();

// The run's declarant (objImportacion().CodDte) becomes the current one
// again, loaded afresh, and the current return goes back to the returns
// window's list. Without a run declarant (key 0) nothing changes.
void VolverAlDeclarante();
