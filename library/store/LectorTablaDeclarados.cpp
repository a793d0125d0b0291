#include "library/store/LectorTablaDeclarados.h"

#include <string_view>

#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

namespace {

const QString kContar = QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = ?");
const QString kListar = QStringLiteral(
    "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO");

// The acute accent in UTF-8, the stored form of an apostrophe.
constexpr std::string_view kAcento = "\xC2\xB4";

// The text in the user's form: itself, or, only when it holds an accent, a
// copy in `copia` with each accent turned back into an apostrophe.
QByteArrayView ConApostrofos(QByteArrayView texto, QByteArray& copia) {
  const std::string_view t(texto.data(), static_cast<size_t>(texto.size()));
  size_t desde = t.find(kAcento);
  if (desde == std::string_view::npos) return texto;
  copia.resize(0);
  size_t hasta = 0;
  for (; desde != std::string_view::npos; desde = t.find(kAcento, hasta)) {
    copia.append(t.data() + hasta, static_cast<qsizetype>(desde - hasta));
    copia.append('\'');
    hasta = desde + kAcento.size();
  }
  copia.append(t.data() + hasta, static_cast<qsizetype>(t.size() - hasta));
  return copia;
}

// The records of the return, counted before the list is read.
int32_t Contar(int32_t lngDeclaracion) {
  const auto cuenta = ConexionGlobal().openRecordset(kContar, 0, {lngDeclaracion});
  const auto cantidad = static_cast<int32_t>(cuenta->EnteroCampo(0));
  cuenta->Close();
  return cantidad;
}

}  // namespace

LectorTablaDeclarados::LectorTablaDeclarados(int32_t lngDeclaracion)
    : cantidad_(Contar(lngDeclaracion)),
      filas_(ConexionGlobal().openRecordset(kListar, 0, {lngDeclaracion})) {}

bool LectorTablaDeclarados::Siguiente(FilaTablaDeclarados& fila) {
  if (!filas_.Siguiente("la lista de registros se cerró antes de leerla entera")) return false;
  Recordset& rs = filas_.Fila();
  fila.csdo = static_cast<int32_t>(rs.EnteroCampo(0));
  QByteArrayView* textos[] = {&fila.nif, &fila.nombre, &fila.cdtl, &fila.cdo};
  for (int k = 0; k < 4; ++k) *textos[k] = ConApostrofos(rs.Utf8Campo(k + 1), conApostrofo_[k]);
  fila.imptf = rs.RealCampo(5);
  return true;
}

}  // namespace Kendrum
