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

}  // namespace

LectorTablaDeclarados::LectorTablaDeclarados(int32_t lngDeclaracion) {
  cConexionDAO& conexion = ConexionGlobal();
  {
    const auto cuenta = conexion.openRecordset(kContar, 0, {lngDeclaracion});
    cantidad_ = static_cast<int32_t>(cuenta->EnteroCampo(0));
    cuenta->Close();
  }
  rs_ = conexion.openRecordset(kListar, 0, {lngDeclaracion});
}

LectorTablaDeclarados::~LectorTablaDeclarados() {
  if (rs_) rs_->Close();
}

bool LectorTablaDeclarados::Siguiente(FilaTablaDeclarados& fila) {
  if (!rs_) return false;
  if (!rs_->Abierto())
    LanzarFallo(FalloSinRegistroActual,
                QStringLiteral("la lista de registros se cerró antes de leerla entera"));
  if (!primera_) rs_->MoveNext();
  primera_ = false;
  if (rs_->EsFin()) {
    rs_->Close();
    rs_.reset();
    return false;
  }
  fila.csdo = static_cast<int32_t>(rs_->EnteroCampo(0));
  QByteArrayView* textos[] = {&fila.nif, &fila.nombre, &fila.cdtl, &fila.cdo};
  for (int k = 0; k < 4; ++k) *textos[k] = ConApostrofos(rs_->Utf8Campo(k + 1), conApostrofo_[k]);
  fila.imptf = rs_->RealCampo(5);
  return true;
}

}  // namespace Kendrum
