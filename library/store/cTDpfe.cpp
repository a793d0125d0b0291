/*
 * Ties the fields of cTDpfe to table tdpfe through two parallel lists, the column names in Sql()
 * and the values in Valores().
 */
#include "library/store/cTDpfe.h"

#include "library/data/Comillas.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cTDpfe, "Kendrum.cTDpfe")

const cTDatosPropios::SentenciasTabla& cTDpfe::Sql() {
  static const SentenciasTabla sql(QStringLiteral("cTDpfe"), QStringLiteral("tdpfe"),
                                   {"NOFAC", "NOREG", "IIA", "IFR", "TRE", "CRE", "SDI", "REFCAT",
                                    "IPM", "EJERMET", "IPPTDI", "MC", "MC_CC", "FMC", "IC", "MAR"});
  return sql;
}

QVariantList cTDpfe::Valores() const {
  using General::QuitarComillas;
  // Follows the order of the names in Sql(), not that of the members in the class. SDI is a float
  // and is widened so that it travels as a double.
  return {NOFAC,
          NOREG,
          QuitarComillas(IIA),
          QuitarComillas(IFR),
          TRE,
          CRE,
          static_cast<double>(SDI),
          QuitarComillas(REFCAT),
          IPM,
          EJERMET,
          IPPTDI,
          QuitarComillas(MC),
          QuitarComillas(MC_CC),
          FMC,
          IC,
          QuitarComillas(MAR)};
}

}  // namespace Kendrum
