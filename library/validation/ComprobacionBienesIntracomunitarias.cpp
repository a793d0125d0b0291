// Cases of the book part of investment goods (books I and J) and of certain
// intra-community operations (book U).

#include "library/data/PaisesUE.h"
#include "library/validation/ComprobacionDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Lectura.h"
#include "library/validation/ReglaSigno.h"

namespace Kendrum::Importacion {

// Adds faults to the line and never stops at the first, so one value can collect several. A case
// of another group falls to the default and adds nothing.
void ComprobarBienesIntracomunitarias(LineaDeclarado& l, Caso caso, QStringView v) {
  switch (caso) {
    case Caso::PBI_PAD:
      l.Digitos(v, 34);
      // The limit is in whole percent: 100 passes and 101 gets fault 33. The guard keeps
      // non-numeric text out of the comparison.
      if (NumericoGuion(v) && MayorQue(v, 100)) l.Fallo(33, v);
      break;
    case Caso::PBI_RAD:
      ComprobarImporteConSigno(v, l.errores, l.contador, 96, 39, ValorSigno::Signo);
      break;
    case Caso::PBI_RADE:
      ComprobarImporteConSigno(v, l.errores, l.contador, 97, 35, ValorSigno::Signo);
      break;
    case Caso::PBI_FIU:
      l.Digitos(v, 40);
      if (NumericoGuion(v) && !FechaValida(v)) l.Fallo(42, v);
      break;
    case Caso::PBI_IDBIEN:
      ComprobarNoVacio(v, l.errores, l.contador, 38);
      break;
    case Caso::PDOI_TOI: {
      const QStringView cnipr = l.Texto(Elemento::CNIPR);
      // This case also checks a second element, so fault 54 carries the CNIPR value while fault 25
      // carries the TOI value; a line can get both.
      if (!Es(cnipr, u'2')) l.Fallo(54, cnipr);
      if (v.isEmpty() || !EncontradoEn(v, u"AB")) l.Fallo(25, v);
      break;
    }
    case Caso::PDOI_CD:
      // Empty text is refused explicitly, whatever EncontradoEn answers for it.
      if (v.isEmpty() || !EncontradoEn(v, u"DR")) l.Fallo(26, v);
      break;
    case Caso::PDOI_CEM:
      if (!General::EsPaisUE(v.toString())) l.Fallo(44, v);
      break;
    case Caso::PDOI_PDE:
      l.Digitos(v, 45);
      break;
    case Caso::PDOI_DESBIEN:
      ComprobarNoVacio(v, l.errores, l.contador, 46);
      break;
    default:
      break;
  }
}

}  // namespace Kendrum::Importacion
