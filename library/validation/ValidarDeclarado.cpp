#include "library/validation/ValidarDeclarado.h"

#include <QHash>

#include "library/data/Fallo.h"
#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"

namespace Kendrum::Importacion {
namespace {

const QHash<QString, Caso>& Casos() {
  static const QHash<QString, Caso> casos = [] {
    struct Nombre { const char16_t* nombre; Caso caso; };
    constexpr Nombre kNombres[] = {
        {u"EJERCICIO", Caso::EJERCICIO},     {u"NIF", Caso::NIF},
        {u"NREP", Caso::NREP},               {u"PAIS", Caso::PAIS},
        {u"CNIPR", Caso::CNIPR},             {u"NIFDPR", Caso::NIFDPR},
        {u"CDTL", Caso::CDTL},               {u"CDO", Caso::CDO},
        {u"FDE", Caso::FDE},                 {u"FDO", Caso::FDO},
        {u"TIPOIMP", Caso::TIPOIMP},         {u"BIMP", Caso::BIMP},
        {u"CUOTA", Caso::CUOTA},             {u"IMPTF", Caso::IMPTF},
        {u"BASEIMPCOSTE", Caso::BASEIMPCOSTE},
        {u"PFE_NOFAC", Caso::PFE_NOFAC},     {u"PFE_NOREG", Caso::PFE_NOREG},
        {u"PFE_TRE", Caso::PFE_TRE},         {u"PFE_CRE", Caso::PFE_CRE},
        {u"PFE_SDI", Caso::PFE_SDI},         {u"PFE_IPM", Caso::PFE_IPM},
        {u"PFE_EJERMET", Caso::PFE_EJERMET}, {u"PFE_IPPTDI", Caso::PFE_IPPTDI},
        {u"PFR_NOFAC", Caso::PFR_NOFAC},     {u"PFR_NOREG", Caso::PFR_NOREG},
        {u"PFR_CD", Caso::PFR_CD},
        {u"PFE_FMC", Caso::PFE_FMC},         {u"PFE_IC", Caso::PFE_IC},
        {u"PFE_MC", Caso::PFE_MC},           {u"PFE_MC_CC", Caso::PFE_MC_CC},
        {u"PFR_FMP", Caso::PFR_FMP},         {u"PFR_IP", Caso::PFR_IP},
        {u"PFR_MP", Caso::PFR_MP},           {u"PFR_MP_CC", Caso::PFR_MP_CC},
        {u"PFE_MAR", Caso::PFE_MAR},
        {u"PBI_PAD", Caso::PBI_PAD},         {u"PBI_RAD", Caso::PBI_RAD},
        {u"PBI_RADE", Caso::PBI_RADE},       {u"PBI_FIU", Caso::PBI_FIU},
        {u"PBI_IDBIEN", Caso::PBI_IDBIEN},   {u"PDOI_TOI", Caso::PDOI_TOI},
        {u"PDOI_CD", Caso::PDOI_CD},         {u"PDOI_CEM", Caso::PDOI_CEM},
        {u"PDOI_PDE", Caso::PDOI_PDE},       {u"PDOI_DESBIEN", Caso::PDOI_DESBIEN},
    };
    QHash<QString, Caso> h;
    for (const Nombre& n : kNombres) h.insert(QString::fromUtf16(n.nombre), n.caso);
    return h;
  }();
  return casos;
}

void Comprobar(LineaDeclarado& l, Caso caso, const QString& valor) {
  if (caso <= Caso::BASEIMPCOSTE)
    ComprobarComun(l, caso, valor);
  else if (caso <= Caso::PFR_CD)
    ComprobarFacturas(l, caso, valor);
  else if (caso <= Caso::PFE_MAR)
    ComprobarCobrosPagos(l, caso, valor);
  else
    ComprobarBienesIntracomunitarias(l, caso, valor);
}

}  // namespace

bool LineaDeclarado::ClaveCaja() const {
  const QString cdo = Texto(Elemento::CDO);
  return !cdo.isEmpty() && QStringView(u"Z12345678").contains(cdo);
}

const ReferenciasPaises& LineaDeclarado::Paises() {
  if (!paises_) paises_ = ReferenciasPaises::De(mdblec);
  return *paises_;
}

Matriz ValidarDeclarado(Matriz& campos, int32_t longitud, const QString& mdblec,
                        int32_t ejercicio, int16_t periodo, const QString& linea, int16_t modo) {
  try {
    LineaDeclarado l(campos, mdblec, ejercicio, periodo, modo);
    if (!ComprobarLongitud(linea, l.errores, l.contador, longitud, kFalloLongitud))
      return l.errores;
    const QHash<QString, Caso>& casos = Casos();
    for (int i = 1; i <= campos.UBound(1); ++i) {
      const Valor& nombre = campos(i, 1);
      if (!nombre.EsTexto()) continue;
      const auto it = casos.constFind(nombre.Texto());
      if (it != casos.constEnd()) Comprobar(l, *it, campos(i, 0).Texto());
    }
    return l.errores;
  } catch (const Fallo& f) {
    throw Fallo(f.Numero(), QStringLiteral("Importacion.ValidarDeclarado"), f.Descripcion(),
                f.ArchivoAyuda(), f.ContextoAyuda());
  }
}

}  // namespace Kendrum::Importacion
