#pragma once
// The online update check: asks the version service which version is
// published, compares it with the program's and shows the outcome.

#include <QString>

#include <cstdint>

// Outcomes of DescargarVersion and CompararVersion.
inline constexpr int32_t kVersionNoDescargada = 1;
inline constexpr int32_t kVersionDescargada = 3;
inline constexpr int32_t kVersionIlegible = 4;

// Where the version file lands: "version.ini" in the temporary folder.
QString RutaVersionIni();

// The whole check: after a second of window events, downloads the version
// file. Not downloaded: the no-connection window. Downloaded but without a
// version: the no-connection window too. Read: the version window when the
// published version differs, or when the user asked from the preferences
// window.
void ComprobarActualizacion();

// Replaces the version file with the service's answer for this program in
// the interface language: kVersionDescargada, kVersionNoDescargada, or
// kVersionIlegible on any other fault.
int32_t DescargarVersion();

// Downloads `direccion` to `ruta` within the limits of objActOnline():
// kVersionDescargada when the file is there afterwards, else
// kVersionNoDescargada.
int32_t DescargarFichero(const QString& direccion, const QString& ruta);

// Reads the version file into objActOnline() and sets ComVer when any part
// of the published version differs from the program's as text. 0, or
// kVersionIlegible when the file holds no version of three parts.
int32_t CompararVersion();
