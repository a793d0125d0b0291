/*
 * Serves sections from an array in memory, scanning from its first column on every call, so
 * sections can be asked for in any order; `listar` receives one buffer that the next line
 * overwrites.
 */
#include "program/output/impresion/LineasListado.h"

void LineasEnMatriz::RecorrerSeccion(const QString& clave, const Listar& listar) {
  bool listada = false;
  Kendrum::LineaDetalle linea;
  for (int i = lineas_.LBound(2); i <= lineas_.UBound(2); ++i) {
    if (lineas_(0, i).Texto() == clave) {
      for (int fila = 0; fila < Kendrum::kCeldasLineaDetalle; ++fila)
        linea[static_cast<size_t>(fila)] = lineas_(fila, i);
      listar(linea);
      listada = true;
    } else if (listada) {
      return;
    }
  }
}
