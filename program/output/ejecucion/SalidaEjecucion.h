#pragma once
// What the import and file-validation windows share around a run: the error
// file opened for the user, and the way back when the window closes.

// Opens "ErrImp718.txt" with the program the desktop has for text files.
void AbrirArchivoErrores();

// The run's declarant (objImportacion().CodDte) becomes the current one
// again, loaded afresh, and the current return goes back to the returns
// window's list. Without a run declarant (key 0) nothing changes.
void VolverAlDeclarante();
