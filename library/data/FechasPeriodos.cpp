/*
 * Checks record dates and reads period codes. The functions keep no state; text becomes numbers
 * through LeerNumero, whose empty result means an invalid date in ValidarFecha but a type fault in
 * MesFinPeriodo.
 */
#include "library/data/FechasPeriodos.h"

#include <cmath>

#include "library/data/Cifras.h"
#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

namespace Kendrum::General {

bool ValidarFecha(const QString& fecha, bool) {
  const QString recortada = Recortar(fecha);
  if (recortada.isEmpty()) return true;
  const auto numero = LeerNumero(fecha);
  if (!numero) return false;
  if (*numero == 0) return true;
  if (recortada.size() != 8) return false;
  const auto anio = LeerNumero(fecha.mid(0, 4));
  const auto mes = LeerNumero(fecha.mid(4, 2));
  const auto dia = LeerNumero(fecha.right(2));
  if (!anio || !mes || !dia) return false;
  if (*mes <= 0 || *mes > 12) return false;
  double ultimo = 29;
  // The range test above keeps this cast within 1 to 12. A month that is not whole matches no case
  // and keeps the limit of 29.
  if (*mes == static_cast<int>(*mes)) {
    switch (static_cast<int>(*mes)) {
      case 4:
      case 6:
      case 9:
      case 11:
        ultimo = 30;
        break;
      case 2:
        // A leap year is a whole one that 4 divides.
        ultimo = (std::fmod(*anio, 4) == 0 && *anio == std::trunc(*anio)) ? 29 : 28;
        break;
      default:
        ultimo = 31;
    }
  }
  // For "20240230" the month is 2 and 4 divides 2024, so the limit is 29 and day 30 is refused.
  return !(*dia < 1 || *dia > ultimo);
}

int16_t TipoPeriodo(const QString& codigo) {
  if (codigo == u"1T" || codigo == u"2T" || codigo == u"3T" || codigo == u"4T") return 2;
  return 1;
}

int16_t MesFinPeriodo(const QString& codigo) {
  if (codigo == u"1T") return 3;
  if (codigo == u"2T") return 6;
  if (codigo == u"3T") return 9;
  if (codigo == u"4T") return 12;
  // Quarters have to be settled before this point: "1T" would be cut to "1" here and give month 1
  // instead of 3. "05" is read whole.
  const QString texto = EsNumericoGuion(codigo) ? codigo : codigo.left(1);
  // The classic "00" format pads a number and leaves any other text as it is.
  const auto n = LeerNumero(texto);
  if (!n) LanzarFallo(FalloTipo);
  return AEntero16(*n);
}

}  // namespace Kendrum::General
