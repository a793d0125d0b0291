#pragma once

// Sets VersionPrograma from the version the program was built with
// (major.minor.revision).
void ObtenerVersionPrograma();
