/*
 * Turns a return's period and type into names for the header boxes, and names from those boxes
 * back into its fields. Each Tomar function first compares what the name stands for with what the
 * return holds, and answers false without writing when they agree, so true means the fields were
 * set.
 */
#include "program/returns/CamposCabecera.h"

#include "library/data/Conversiones.h"
#include "library/data/Valor.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/NombresPeriodo.h"

namespace CamposCabecera {

namespace {

int16_t Periodicidad(const L& declaracion) {
  return Kendrum::AEntero16(BC(Kendrum::Valor(declaracion.Periodicidad)));
}

// "C" or "S" as the marks stand; the complementary one first.
QString Marca(const L& declaracion) {
  if (!declaracion.Complementaria.isEmpty()) return declaracion.Complementaria;
  return declaracion.Sustitutiva;
}

}  // namespace

QString MostrarPeriodo(const L& declaracion) {
  return Kendrum::CStr(NombrePeriodo(declaracion.Periodo, Periodicidad(declaracion)));
}

bool TomarPeriodo(L& declaracion, const QString& nombre) {
  // Both look-ups get the name in capitals, so the case it was typed in makes no difference.
  const QString nombreMayusculas = nombre.toUpper();
  const int16_t periodo = NumeroPeriodo(nombreMayusculas);
  const int32_t periodicidad = PeriodicidadPeriodo(nombreMayusculas);
  // Both parts must agree: March and the first quarter share period 3 and differ only in
  // periodicity.
  if (periodo == declaracion.Periodo && periodicidad == Periodicidad(declaracion)) return false;
  declaracion.Periodicidad = QString::number(periodicidad);
  declaracion.Periodo = periodo;
  return true;
}

QString MostrarTipo(const L& declaracion) { return NombreTipoDecl(Marca(declaracion)); }

bool TomarTipo(L& declaracion, const QString& nombre) {
  const QString tipo = CodigoTipoDecl(nombre);
  if (tipo == Marca(declaracion).toUpper()) return false;
  // Both marks are written each time so that the old one goes: changing "C" to "S" empties
  // Complementaria.
  declaracion.Complementaria = tipo == u"C" ? tipo : QString();
  declaracion.Sustitutiva = tipo == u"S" ? tipo : QString();
  return true;
}

}  // namespace CamposCabecera
