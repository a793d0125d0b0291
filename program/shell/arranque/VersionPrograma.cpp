#include "program/shell/arranque/VersionPrograma.h"

#include "program/shell/arranque/Globales.h"

void ObtenerVersionPrograma() { VersionPrograma = QStringLiteral(VERTALO_VERSION); }
