/*
 * Copies the VERTALO_VERSION literal into the global VersionPrograma for later readers.
 */
#include "program/shell/VersionPrograma.h"

#include "program/shell/Globales.h"

void ObtenerVersionPrograma() { VersionPrograma = QStringLiteral(VERTALO_VERSION); }
