/*
 * Ties the fields of cTDpfr to table tdpfr, with Sql() and Valores() listing columns and values in
 * the same order.
 */
#include "library/store/cTDpfr.h"

#include "library/data/Comillas.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cTDpfr, "Kendrum.cTDpfr")

const cTDatosPropios::SentenciasTabla& cTDpfr::Sql() {
  static const SentenciasTabla sql(
      QStringLiteral("cTDpfr"), QStringLiteral("tdpfr"),
      {"NOFAC", "NOREG", "IIA", "CD", "MP", "MP_CC", "FMP", "IP", "MAR"});
  return sql;
}

QVariantList cTDpfr::Valores() const {
  using General::QuitarComillas;
  // The cast names a type QVariant can hold on platforms where int64_t is long.
  return {static_cast<qlonglong>(NOFAC),
          NOREG,
          QuitarComillas(IIA),
          CD,
          QuitarComillas(MP),
          QuitarComillas(MP_CC),
          FMP,
          IP,
          QuitarComillas(MAR)};
}

}  // namespace Kendrum
