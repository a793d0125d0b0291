// Copy of every record of a return, with its own data, into another return.
#include "library/data/Fallo.h"
#include "library/data/Mensajes.h"
#include "library/data/cConexionDAO.h"
#include "library/store/DatosPropios.h"
#include "library/store/cTDeclarados.h"

namespace Kendrum {

namespace {

const QString kLeerDeclaracion = QStringLiteral(
    "SELECT CSDO, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, "
    "CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG FROM tOperadores WHERE CSCI = ? "
    "ORDER BY CSDO");
constexpr int kColumnaCdtl = 7;

}  // namespace

int32_t DuplicarDeclarados(int32_t csciNueva, int32_t csciOrigen) {
  // Copying a return into itself would visit the rows it inserts.
  if (csciNueva == csciOrigen)
    LanzarFallo(FalloArgumento, QStringLiteral("DuplicarDeclarados %1").arg(csciOrigen));
  cConexionDAO& conexion = ConexionGlobal();
  cConexionDAO::Transaccion transaccion(conexion);
  int32_t copiados = 0;
  auto rs = conexion.openRecordset(kLeerDeclaracion, 0, {csciOrigen});
  for (; !rs->EsFin(); rs->MoveNext()) {
    QVariantList columnas;
    for (int k = 1; k < rs->CantidadCampos(); ++k) columnas << rs->Campo(k);
    const int32_t csdoOrigen = rs->Campo(0).toInt();
    const int32_t csdoNuevo = cTDeclarados::InsertarFila(csciNueva, std::move(columnas));
    try {
      // A record without own data (a book outside the four, or a blank book
      // that the import saved without a row) keeps its common row alone.
      DuplicarDatosPropios(csciNueva, csciOrigen, csdoOrigen, csdoNuevo,
                           rs->Campo(kColumnaCdtl).toString());
    } catch (const Fallo&) {
      MostrarMensajeCritico(
          QStringLiteral("Se ha producido un error copiando datos propios del declarado"),
          QStringLiteral("Kendrum"));
      throw;
    }
    ++copiados;
  }
  rs->Close();
  transaccion.Confirmar();
  return copiados;
}

}  // namespace Kendrum
