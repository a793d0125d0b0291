#pragma once
// The detail listing's printer and file writer belong to a higher folder,
// which registers them here by name ("ImprimirListadoDetalles",
// "GrabarDetalles"); the returns window runs them with its request.

#include <QString>

#include <functional>

#include "library/data/Valor.h"

namespace ListadosPorNombre {

using Listado = std::function<void(const Kendrum::Valor& peticion)>;

bool Registrar(const QString& nombre, Listado listado);

// Runs the listing registered under `nombre`; fault 429 when none is.
void Ejecutar(const QString& nombre, const Kendrum::Valor& peticion);

}  // namespace ListadosPorNombre
