/*
 * Ties the fields of cTDpdoi to table tdpdoi, with the column names in Sql() and the values in
 * Valores() kept in one order.
 */
#include "library/store/cTDpdoi.h"

#include "library/data/Comillas.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cTDpdoi, "Kendrum.cTDpdoi")

const cTDatosPropios::SentenciasTabla& cTDpdoi::Sql() {
  static const SentenciasTabla sql(
      QStringLiteral("cTDpdoi"), QStringLiteral("tdpdoi"),
      {"TOI", "CD", "CEM", "PDE", "DESBIEN", "DOI", "POI", "CP", "OFOD"});
  return sql;
}

QVariantList cTDpdoi::Valores() const {
  using General::QuitarComillas;
  // PDE is the only number; the texts all pass through QuitarComillas.
  return {QuitarComillas(TOI),     QuitarComillas(CD),  QuitarComillas(CEM), PDE,
          QuitarComillas(DESBIEN), QuitarComillas(DOI), QuitarComillas(POI), QuitarComillas(CP),
          QuitarComillas(OFOD)};
}

}  // namespace Kendrum
