// Cases of the book part of issued invoices (books E and F) and received
// invoices (books R and S), apart from their cash-criterion data; and the
// preparation of that data for the save of an imported record.

#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"
#include "library/validation/ReglaSigno.h"

namespace Kendrum::Importacion {
namespace {

// An imported record whose collection or payment group (elements `primero`
// to `primero + 4`) is absent or all blank is saved with zeros and empty
// texts, and the checks of the group are skipped. Validation leaves it as it
// stands.
void PrepararGrupo(LineaDeclarado& l, int primero, bool& sinDatos) {
  if (l.modo != kModoImportar) return;
  bool vacio = !l.Presente(primero);
  if (!vacio) {
    vacio = true;
    for (int e = primero; vacio && e < primero + 5; ++e) vacio = EsBlanco(l.Texto(e));
  }
  if (!vacio) return;
  l.PonerCero(primero);
  l.PonerCero(primero + 1);
  for (int e = primero + 2; e < primero + 5; ++e) l.PonerVacio(e);
  sinDatos = true;
}

// Any data of an invoice besides the amount received in cash.
bool DatosDeFactura(const LineaDeclarado& l) {
  if (!EsBlanco(l.Texto(Elemento::CDO))) return true;
  for (int e = Elemento::FDO; e <= Elemento::BASEIMPCOSTE; ++e)
    if (MayorQue(l.Texto(e), 0)) return true;
  return !EsBlanco(l.Texto(Elemento::IDFACTURA)) || !EsBlanco(l.Texto(Elemento::NODEREG));
}

void ImporteMetalico(LineaDeclarado& l, QStringView v) {
  l.Digitos(v, 100);
  const QStringView ejercicio = l.Texto(Elemento::PFE_EJERMET);
  const bool importe = MayorQue(v, 0);
  if (importe && IgualA(ejercicio, 0)) l.Fallo(106, ejercicio);
  if (IgualA(v, 0) && MayorQue(ejercicio, 0)) l.Fallo(103, ejercicio);
  if (importe && MayorQue(ejercicio, 0) && DatosDeFactura(l)) l.Fallo(105, v);
}

void EjercicioMetalico(LineaDeclarado& l, QStringView v) {
  l.Digitos(v, 101);
  const double ejercicio = NumeroInicial(v);
  if (ejercicio > 0 && NumeroInicial(l.Texto(Elemento::PFE_IPM)) > 0 &&
      (ejercicio < 2012 || ejercicio > l.ejercicio))
    l.Fallo(104, v);
}

void SituacionInmueble(LineaDeclarado& l, QStringView v) {
  l.Digitos(v, 99);
  if (!UnoDe(v, u"0145678")) l.Fallo(108, v);
  const QStringView referencia = l.Texto(Elemento::PFE_REFCAT);
  if (NumeroInicial(v) == 0 && !EsBlanco(referencia)) l.Fallo(107, referencia);
}

}  // namespace

void ComprobarFacturas(LineaDeclarado& l, Caso caso, QStringView v) {
  const bool desde2012 = l.ejercicio >= 2012;
  switch (caso) {
    case Caso::PFE_NOFAC:
    case Caso::PFR_NOFAC:
      // The store keeps the count in 64 bits: every count the record's field
      // can hold fits.
      l.Digitos(v, 47);
      break;
    case Caso::PFE_NOREG:
    case Caso::PFR_NOREG:
      l.Digitos(v, 48);
      break;
    case Caso::PFE_TRE:
      l.Digitos(v, 50);
      if (NumericoGuion(v) && MayorQue(v, 10000)) l.Fallo(87, TextoCentesimas(*ValorNumerico(v)));
      break;
    case Caso::PFE_CRE:
      ComprobarImporteConSigno(v, l.errores, l.contador, 94, 51, ValorSigno::Signo);
      break;
    case Caso::PFE_SDI:
      if (desde2012) SituacionInmueble(l, v);
      break;
    case Caso::PFE_IPM:
      if (desde2012) ImporteMetalico(l, v);
      break;
    case Caso::PFE_EJERMET:
      if (desde2012) EjercicioMetalico(l, v);
      break;
    case Caso::PFE_IPPTDI:
      if (desde2012) l.Digitos(v, 102);
      if (UnoDe(l.Texto(Elemento::CDTL), u"EF"))
        PrepararGrupo(l, Elemento::PFE_FMC, l.sinDatosCobro);
      break;
    case Caso::PFR_CD:
      ComprobarImporteConSigno(v, l.errores, l.contador, 95, 49, ValorSigno::Signo);
      if (UnoDe(l.Texto(Elemento::CDTL), u"RS"))
        PrepararGrupo(l, Elemento::PFR_FMP, l.sinDatosPago);
      break;
    default:
      break;
  }
}

}  // namespace Kendrum::Importacion
