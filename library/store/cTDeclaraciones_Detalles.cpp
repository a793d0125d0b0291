// The detail lines of a return, section by section as the request asks for
// them, gathered into one array.

#include "library/data/Fallo.h"
#include "library/store/LectorLineasDetalle.h"
#include "library/store/cTDeclaraciones.h"

namespace Kendrum {

Valor cTDeclaraciones::ImprimirDetalles(const Valor& varBuffer, bool blnFichero) {
  return ConLugar(QStringLiteral("cTDeclaraciones.ImprimirDetalles"), [&] {
    const Matriz& peticion = varBuffer.matriz();
    Matriz lineas = Matriz::Tabla(0, 8, 0, 0);
    int siguiente = 0;
    LineaDetalle linea;
    for (int k = peticion.LBound(2); k <= peticion.UBound(2); ++k) {
      LectorLineasDetalle lector(datTDeclaraciones_CodDecla, peticion, k, blnFichero);
      while (lector.Siguiente(linea)) {
        if (siguiente > 0) lineas.RedimPreservar(siguiente);
        for (int fila = 0; fila < kCeldasLineaDetalle; ++fila)
          lineas(fila, siguiente) = std::move(linea[static_cast<size_t>(fila)]);
        ++siguiente;
      }
    }
    return Valor(std::move(lineas));
  });
}

}  // namespace Kendrum
