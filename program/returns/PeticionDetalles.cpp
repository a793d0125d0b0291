/*
 * Corrects the ranges typed in the details panel and packs the sections wanted into the request
 * matrix, turning 1-based record numbers into 0-based positions.
 */
#include "program/returns/PeticionDetalles.h"

namespace PeticionDetalles {

Rango Corregir(Rango rango, bool desde) {
  int64_t& dejado = desde ? rango.de : rango.a;
  // The cap comes before "a" is raised: with total 10, de 15 and a 4, leaving "de" gives de 10 and
  // then a 10.
  if (dejado > rango.total) dejado = rango.total;
  if (rango.a < rango.de) rango.a = rango.de;
  return rango;
}

Kendrum::Valor Construir(const std::array<Rango, 7>& rangos) {
  int columnas = 0;
  for (const Rango& r : rangos)
    if (r.a > 0) ++columnas;
  Kendrum::Matriz peticion = Kendrum::Matriz::Tabla(0, 3, 0, std::max(columnas, 1) - 1);
  int k = 0;
  for (size_t i = 0; i < rangos.size(); ++i) {
    const Rango& r = rangos[i];
    // The same test as in the count above, so k stays within the columns made.
    if (r.a <= 0) continue;
    peticion(0, k) = QString::fromLatin1(kSecciones[i].clave);
    // Records 3 to 8 become positions 2 to 7; a "de" of 0 starts at the first record, like 1.
    peticion(1, k) = static_cast<int32_t>(r.de > 0 ? r.de - 1 : 0);
    peticion(2, k) = static_cast<int32_t>(r.a - 1);
    peticion(3, k) = r.textoTotal;
    ++k;
  }
  return Kendrum::Valor(std::move(peticion));
}

bool SinSecciones(const Kendrum::Valor& peticion) {
  const Kendrum::Matriz& m = peticion.matriz();
  for (int k = m.LBound(2); k <= m.UBound(2); ++k)
    if (!m(0, k).Texto().isEmpty()) return false;
  return true;
}

}  // namespace PeticionDetalles
