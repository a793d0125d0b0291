// Cases of the common part of a declared record (elements 1 to 21).

#include "library/data/Cifras.h"
#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"
#include "library/validation/ReglaSigno.h"

namespace Kendrum::Importacion {
namespace {

// Operation keys by the exercise of the target return.
QStringView ClavesOperacion(int32_t ejercicio) {
  if (ejercicio <= 2011) return u" ABCDEFGHIJKLMNOPQ";
  if (ejercicio <= 2013) return u" ABCDEFGHIJKLMNOPQRSTUVWX";
  return u" ABCDEFGHIJKLMNOPQRSTUVWXZ12345678";
}

// A date or amount is zero when the number its leading digits form is.
bool Cero(QStringView texto) { return NumeroInicial(texto) == 0; }

// The foreign number of a resident abroad (CNIPR 2): its format, then whether
// its country had joined by the first day of the return's period.
void NumeroExtranjero(LineaDeclarado& l, QStringView nifdpr) {
  const QStringView pais = nifdpr.left(2);
  if (!l.misc.ValidarNIFExtranjero(nifdpr.mid(2), pais)) {
    l.Fallo(29, nifdpr);
    return;
  }
  // The first day of the period, yyyymmdd: the exercise, the month in two
  // digits and "01" read as one number (a text with a sign inside reads as 0).
  const int64_t fecha =
      l.ejercicio >= 0 && l.periodo >= 0 && l.periodo < 100
          ? int64_t{l.ejercicio} * 10000 + int64_t{l.periodo} * 100 + 1
          : (QString::number(l.ejercicio) +
             General::FormatearCeros(l.periodo, 2, QStringLiteral("0")) + QStringLiteral("01"))
                .toLongLong();
  // A prefix without a member-state row or without a date of entry never
  // joined: the line gets the fault instead of stopping the run.
  const auto ingreso = l.Paises().FechaIngreso(pais);
  if (!ingreso || fecha < *ingreso) l.Fallo(109, nifdpr);
}

// The declared party of an invoice cannot be identified.
bool SinIdentificacion(const LineaDeclarado& l) {
  const QStringView libro = SinBlancos(l.Texto(Elemento::CDTL));
  if (libro.isEmpty() || !EncontradoEn(libro, u"EFRS")) return false;
  if (!EsBlanco(l.Texto(Elemento::NIF))) return false;
  if (Es(l.Texto(Elemento::CNIPR), u'2')) return false;
  const QStringView pais = l.Texto(Elemento::PAIS);
  const bool espana = EsBlanco(pais) || pais == u"ES";
  const bool sinNombre = EsBlanco(l.Texto(Elemento::NOMBRE));
  if (!(espana || EsBlanco(l.Texto(Elemento::NIFDPR)))) return false;
  if (!(espana || sinNombre)) return false;
  const QStringView cdo = l.Texto(Elemento::CDO);
  if (!(EsBlanco(cdo) || !EncontradoEn(cdo, u"ABJ"))) return false;
  const auto base = ValorNumerico(l.Texto(Elemento::BIMP));
  return (base && *base >= 10000) || sinNombre;
}

void FechaExpedicion(LineaDeclarado& l, QStringView v) {
  l.Digitos(v, 55);
  if (!NumericoGuion(v)) return;
  const QStringView libro = l.Texto(Elemento::CDTL);
  const bool cero = Cero(v);
  const bool emitidas = EncontradoEn(libro, u"EF");
  if (emitidas && cero && l.ejercicio < 2012) l.Fallo(73, v);
  // From 2012 an issued invoice with an amount received in cash may lack it.
  if (l.ejercicio >= 2012 && cero && emitidas && Cero(l.Texto(Elemento::PFE_IPM))) l.Fallo(73, v);
  if (EncontradoEn(libro, u"RS") && cero) l.Fallo(73, v);
  if (!FechaValida(v)) l.Fallo(56, v);
}

}  // namespace

void ComprobarComun(LineaDeclarado& l, Caso caso, QStringView v) {
  switch (caso) {
    case Caso::EJERCICIO:
      if (!EsBlanco(v)) l.Digitos(v, 43);
      break;
    case Caso::NIF:
      if (!EsBlanco(v) && !l.misc.ValidaNifCif(v)) l.Fallo(23, v);
      break;
    case Caso::NREP:
      if (EsBlanco(l.Texto(Elemento::NIF)) && !EsBlanco(v)) l.Fallo(24, v);
      if (!EsBlanco(v) && !l.misc.ValidaNifCif(v)) l.Fallo(12, v);
      break;
    case Caso::PAIS:
      if (!EsBlanco(v) && !l.Paises().Conocido(v)) l.Fallo(52, v);
      break;
    case Caso::CNIPR:
      l.Digitos(v, 29);
      if (!EncontradoEn(v, u"0123456")) l.Fallo(29, v);
      break;
    case Caso::NIFDPR:
      if (Es(l.Texto(Elemento::CNIPR), u'2')) NumeroExtranjero(l, v);
      if (SinIdentificacion(l)) l.Fallo(53, v);
      break;
    case Caso::CDTL:
      if (!EncontradoEn(v, u"EIRUFJS")) l.Fallo(64, v);
      break;
    case Caso::CDO:
      if (!EsBlanco(v) && !EncontradoEn(v, ClavesOperacion(l.ejercicio))) l.Fallo(65, v);
      break;
    case Caso::FDE:
      FechaExpedicion(l, v);
      break;
    case Caso::FDO:
      l.Digitos(v, 57);
      if (NumericoGuion(v) && !FechaValida(v)) l.Fallo(58, v);
      break;
    case Caso::TIPOIMP:
      l.Digitos(v, 59);
      if (NumericoGuion(v) && MayorQue(v, 10000)) l.Fallo(66, TextoCentesimas(*ValorNumerico(v)));
      break;
    case Caso::BIMP:
      ComprobarImporteConSigno(v, l.errores, l.contador, 90, 60, ValorSigno::Signo);
      break;
    case Caso::CUOTA:
      ComprobarImporteConSigno(v, l.errores, l.contador, 91, 61, ValorSigno::Signo);
      break;
    case Caso::IMPTF:
      ComprobarImporteConSigno(v, l.errores, l.contador, 92, 62, ValorSigno::Signo);
      break;
    case Caso::BASEIMPCOSTE:
      ComprobarImporteConSigno(v, l.errores, l.contador, 93, 63, ValorSigno::Signo);
      break;
    default:
      break;
  }
}

}  // namespace Kendrum::Importacion
