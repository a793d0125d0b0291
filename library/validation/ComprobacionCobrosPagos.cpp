// Cases of the cash-criterion data from 2014: the collection data of issued
// invoices and the payment data of received invoices, which only the records
// with a cash key carry.

#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"

namespace Kendrum::Importacion {
namespace {

// The codes of one book's group.
struct Codigos {
  int16_t fechaDigitos, fechaCero, importeDigitos, importeCero, medioVacio, medioInvalido,
      cuentaVacia, cuentaSinMedio, sinClave;
};
constexpr Codigos kCobro = {126, 113, 124, 112, 114, 121, 110, 111, 129};
constexpr Codigos kPago = {127, 118, 125, 117, 119, 122, 115, 116, 128};

void Fecha(LineaDeclarado& l, QStringView v, const Codigos& c) {
  l.Digitos(v, c.fechaDigitos);
  if (!NumericoGuion(v)) return;
  const bool caja = l.ClaveCaja();
  if (caja && IgualA(v, 0)) l.Fallo(c.fechaCero, v);
  if (!caja && MayorQue(v, 0)) l.Fallo(c.sinClave, v);
}

// An amount of 13 positions: the sign ("-" once converted, a blank or "0"),
// then 12 digits.
void Importe(LineaDeclarado& l, QStringView v, const Codigos& c) {
  const QStringView signo = QStringView(v).left(1);
  const QStringView parte = QStringView(v).mid(1);
  if (!UnoDe(signo, u"- 0"))
    l.Fallo(120, signo.toString());
  else
    l.Digitos(parte, c.importeDigitos);
  if (!NumericoGuion(v)) return;
  const bool caja = l.ClaveCaja();
  const bool cero = caja && IgualA(parte, 0);
  const bool sobra = !caja && MayorQue(parte, 0);
  if (!cero && !sobra) return;
  const auto total = ValorNumerico(v);
  l.Fallo(cero ? c.importeCero : c.sinClave, total ? TextoCentesimas(*total) : v);
}

void Medio(LineaDeclarado& l, QStringView v, const Codigos& c, bool siempre) {
  const bool caja = l.ClaveCaja();
  const bool blanco = EsBlanco(v);
  if (caja && blanco) l.Fallo(c.medioVacio, v);
  if (!caja && !blanco) l.Fallo(c.sinClave, v);
  if ((siempre || caja) && !blanco && !UnoDe(v, u"CTFO")) l.Fallo(c.medioInvalido, v);
}

// The account of a means C, T or O. Without a cash key an account is refused
// next to such a means only (`soloConMedio`, collection) or always (payment).
void Cuenta(LineaDeclarado& l, QStringView v, const Codigos& c, int elementoMedio,
            bool soloConMedio) {
  const bool caja = l.ClaveCaja();
  const QStringView medio = l.Texto(elementoMedio);
  const bool medioConCuenta = UnoDe(medio, u"CTO");
  const bool blanco = EsBlanco(v);
  if (caja && medioConCuenta && blanco) l.Fallo(c.cuentaVacia, v);
  if (!caja && (medioConCuenta || !soloConMedio) && !blanco) l.Fallo(c.sinClave, v);
  if (EsBlanco(medio) && !blanco) l.Fallo(c.cuentaSinMedio, v);
}

}  // namespace

void ComprobarCobrosPagos(LineaDeclarado& l, Caso caso, QStringView v) {
  if (l.ejercicio < 2014) return;
  const QStringView libro = l.Texto(Elemento::CDTL);
  const bool emitidas = UnoDe(libro, u"EF");
  switch (caso) {
    case Caso::PFE_FMC:
      if (!l.sinDatosCobro) Fecha(l, v, kCobro);
      break;
    case Caso::PFE_IC:
      if (!l.sinDatosCobro) Importe(l, v, kCobro);
      break;
    case Caso::PFE_MC:
      if (!l.sinDatosCobro) Medio(l, v, kCobro, true);
      break;
    case Caso::PFE_MC_CC:
      if (!l.sinDatosCobro) Cuenta(l, v, kCobro, Elemento::PFE_MC, true);
      break;
    case Caso::PFR_FMP:
      if (!l.sinDatosPago) Fecha(l, v, kPago);
      break;
    case Caso::PFR_IP:
      if (!l.sinDatosPago) Importe(l, v, kPago);
      break;
    case Caso::PFR_MP:
      if (!l.sinDatosPago) Medio(l, v, kPago, false);
      break;
    case Caso::PFR_MP_CC:
      if (!l.sinDatosPago) Cuenta(l, v, kPago, Elemento::PFR_MP, false);
      break;
    case Caso::PFE_MAR:
      // Both invoice books name their mark so; the book says whose group it is.
      if (!(emitidas ? l.sinDatosCobro : l.sinDatosPago) && !EsBlanco(v) && !Es(v, u'S'))
        l.Fallo(123, v);
      break;
    default:
      break;
  }
}

}  // namespace Kendrum::Importacion
