/*
 * Streams the declarant list, handing out each text as a view after ConApostrofos has put it in
 * the user's form.
 */
#include "library/store/LectorDeclarantes.h"

#include "library/data/cConexionDAO.h"
#include "library/store/ApostrofosUtf8.h"

namespace Kendrum {

namespace {

const QString kListar =
    QStringLiteral("SELECT CSDE, dni_cifd, nombred FROM TDeclarante ORDER BY dni_cifd");

}  // namespace

LectorDeclarantes::LectorDeclarantes() : filas_(ConexionGlobal().openRecordset(kListar)) {}

bool LectorDeclarantes::Siguiente(FilaDeclarante& fila) {
  if (!filas_.Siguiente("la lista de declarantes se cerró antes de leerla entera")) return false;
  Recordset& rs = filas_.Fila();
  fila.csde = static_cast<int32_t>(rs.EnteroCampo(0));
  // Each text has its own buffer: with a shared one, converting the name could overwrite the bytes
  // `fila.nif` still points to.
  fila.nif = ConApostrofos(rs.Utf8Campo(1), conApostrofo_[0]);
  fila.nombre = ConApostrofos(rs.Utf8Campo(2), conApostrofo_[1]);
  return true;
}

}  // namespace Kendrum
