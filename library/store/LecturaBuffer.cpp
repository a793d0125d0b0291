/*
 * Turns raw buffer slots into text, numbers, date checks and the yyyymm return month, so that the
 * checks on save share one reading of empty and blank values.
 */
#include "library/store/LecturaBuffer.h"

#include "library/data/Cifras.h"
#include "library/data/Conversiones.h"
#include "library/data/FechasPeriodos.h"
#include "library/store/BuffersDeclarado.h"

namespace Kendrum::Almacen {

QString Texto(const Matriz& buffer, int slot) { return CStr(buffer(slot)); }

bool Numerico(const Matriz& buffer, int slot) {
  return General::EsNumericoGuion(Texto(buffer, slot));
}

bool Fecha(const Matriz& buffer, int slot) {
  return General::ValidarFecha(Texto(buffer, slot), true);
}

double Numero(const Matriz& buffer, int slot) {
  const Valor& v = buffer(slot);
  // Tested before CDbl, so that a slot holding only blanks counts as 0 instead of raising the
  // conversion fault.
  if (v.EsVacio() || (v.EsTexto() && Recortar(v.Texto()).isEmpty())) return 0;
  return CDbl(v);
}

bool EnBlanco(const Matriz& buffer, int slot) { return Recortar(Texto(buffer, slot)).isEmpty(); }

bool EsUnoDe(const QString& texto, std::initializer_list<const char16_t*> opciones) {
  for (const char16_t* o : opciones)
    if (texto == QStringView(o)) return true;
  return false;
}

QString TextoMesDeclaracion(const Matriz& buffer) {
  // The period is padded so that months compare correctly as numbers: exercise 2012 with period 1
  // gives "201201", where "20121" would sort before every six-digit month.
  return Texto(buffer, SlotGuardar::Ejercicio) +
         General::DosDigitos(CInt(buffer(SlotGuardar::Periodo)));
}

int32_t MesDeclaracion(const Matriz& buffer) { return CLng(Valor(TextoMesDeclaracion(buffer))); }

bool ClaveCobroPago(const Matriz& buffer) {
  const QString cdo = Texto(buffer, SlotGuardar::CDO);
  return EsClaveCobroPago(cdo);
}

}  // namespace Kendrum::Almacen
