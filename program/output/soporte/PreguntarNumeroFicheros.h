#pragma once
// The question before a telematic submission is split into several files.

#include <cstdint>

// Announces the number of files in the program's own message box, with the
// CD/DVD alternative; true when the user accepts.
bool PreguntarNumeroFicheros(int32_t ficheros);
