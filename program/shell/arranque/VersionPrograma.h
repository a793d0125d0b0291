#pragma once

// Sets VersionPrograma from the version the program was built with
// (major.minor.revision), and the program's file and the three parts of its
// version in objActOnline(), which the update check compares.
void ObtenerVersionPrograma();
