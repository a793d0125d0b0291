/*
 * Ties the fields of cTDpbi to table tdpbi: Sql() names the columns and Valores() supplies their
 * values, matched by position, so both lists must change together.
 */
#include "library/store/cTDpbi.h"

#include "library/data/Comillas.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cTDpbi, "Kendrum.cTDpbi")

const cTDatosPropios::SentenciasTabla& cTDpbi::Sql() {
  static const SentenciasTabla sql(QStringLiteral("cTDpbi"), QStringLiteral("tdpbi"),
                                   {"PAD", "RAD", "IDE", "RADE", "FIU", "IDBIEN"});
  return sql;
}

QVariantList cTDpbi::Valores() const {
  using General::QuitarComillas;
  return {PAD, RAD, QuitarComillas(IDE), RADE, FIU, QuitarComillas(IDBIEN)};
}

}  // namespace Kendrum
