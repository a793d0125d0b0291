#include "library/store/cTDeclarados.h"

#include "library/data/Comillas.h"
#include "library/data/Fallo.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/Sentencia.h"
#include "library/data/cConexionDAO.h"
#include "library/store/FilaEliminada.h"
#include "library/store/NuevoDeclarado.h"

namespace Kendrum {

namespace {

// A record goes in only while its return exists: the check and the insert are
// one statement, so a return deleted by another copy of the program never
// receives a record that no list would show.
const QString kInsertar = QStringLiteral(
    "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, "
    "TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
    "SELECT ?1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? "
    "WHERE EXISTS (SELECT 1 FROM TDeclaraciones WHERE CSCI = ?1)");
const QString kInsertarEnVista = QStringLiteral(
    "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, "
    "TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Within one statement AUTOINCREMENT hands out one key after the other, in
// the order the rows are selected.
const QString kCopiarBloque = QStringLiteral(
    "INSERT INTO tOperadores (CSCI, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, "
    "TIPOIMP, BIMP, CUOTA, IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG) "
    "SELECT ?1, NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, "
    "IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG FROM tOperadores "
    "WHERE CSCI = ?2 AND CSDO > ?3 AND CSDO <= ?4 "
    "AND EXISTS (SELECT 1 FROM TDeclaraciones WHERE CSCI = ?1) ORDER BY CSDO");
const QString kModificar = QStringLiteral(
    "UPDATE tOperadores SET NIF = ?, NREP = ?, NOMBRE = ?, PAIS = ?, CNIPR = ?, NIFDPR = ?, "
    "CDTL = ?, CDO = ?, FDE = ?, FDO = ?, TIPOIMP = ?, BIMP = ?, CUOTA = ?, IMPTF = ?, "
    "BASEIMPCOSTE = ?, IDFACTURA = ?, NODEREG = ? WHERE CSCI = ? AND CSDO = ?");
const QString kMaximo = QStringLiteral("SELECT max(CSDO) FROM tOperadores");
const QString kListar = QStringLiteral(
    "SELECT CSDO, NIF, NOMBRE, CDTL, CDO, IMPTF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO");
const QString kCargar = QStringLiteral(
    "SELECT NIF, NREP, NOMBRE, PAIS, CNIPR, NIFDPR, CDTL, CDO, FDE, FDO, TIPOIMP, BIMP, CUOTA, "
    "IMPTF, BASEIMPCOSTE, IDFACTURA, NODEREG FROM tOperadores WHERE CSDO = ?");
const QString kEliminar = QStringLiteral("DELETE FROM tOperadores WHERE CSDO = ?");

}  // namespace

QVariantList cTDeclarados::Columnas() const {
  using General::QuitarComillas;
  return {QuitarComillas(datTDeclarados_nif),
          QuitarComillas(datTDeclarados_nifrep),
          QuitarComillas(datTDeclarados_nombre),
          QuitarComillas(datTDeclarados_pais),
          static_cast<int>(datTDeclarados_cnipr),
          QuitarComillas(datTDeclarados_nifdpr),
          QuitarComillas(datTDeclarados_cdtl),
          QuitarComillas(datTDeclarados_cdo),
          datTDeclarados_fde,
          datTDeclarados_fdo,
          datTDeclarados_tipoimp,
          datTDeclarados_bimp,
          datTDeclarados_cuota,
          datTDeclarados_imptf,
          datTDeclarados_baseimpcoste,
          QuitarComillas(datTDeclarados_idfactura),
          QuitarComillas(datTDeclarados_nodereg)};
}

namespace {

// The key of the row just inserted into return `csci`, when one was.
int32_t Insertada(cConexionDAO& conexion, int insertadas, int32_t csci) {
  if (insertadas == 0) LanzarFilaEliminada(kTablaDeclaraciones, csci);
  // CSDO is the rowid, and AUTOINCREMENT gives a new row a key above every
  // key the table ever had: the row just inserted holds the highest one.
  return static_cast<int32_t>(conexion.UltimoInsertado());
}

}  // namespace

int32_t cTDeclarados::InsertarFila(int32_t csci, QVariantList columnas) {
  QVariantList parametros;
  parametros.reserve(columnas.size() + 1);
  parametros << csci;
  parametros.append(std::move(columnas));
  cConexionDAO& conexion = ConexionGlobal();
  return Insertada(conexion, conexion.execute(kInsertar, 0, parametros), csci);
}

int32_t cTDeclarados::InsertarFila(const NuevoDeclarado& registro, bool declaracionVista) {
  cConexionDAO& conexion = ConexionGlobal();
  const std::shared_ptr<Sentencia> s =
      conexion.Preparada(declaracionVista ? kInsertarEnVista : kInsertar);
  // Every statement is reset after it ran: the values bind at once.
  s->EnlazarEntero(0, registro.csci);
  for (int k = 0; k < kColumnasComunes; ++k)
    EnlazarColumna(*s, k + 1, registro.comunes[static_cast<size_t>(k)]);
  s->Paso();
  s->Reiniciar();
  return Insertada(conexion, s->Cambiadas(), registro.csci);
}

int32_t cTDeclarados::CopiarBloque(int32_t csciNueva, int32_t csciOrigen, int64_t desde,
                                   int64_t hasta) {
  cConexionDAO& conexion = ConexionGlobal();
  const std::shared_ptr<Sentencia> s = conexion.Preparada(kCopiarBloque);
  s->EnlazarEntero(0, csciNueva);
  s->EnlazarEntero(1, csciOrigen);
  s->EnlazarEntero(2, desde);
  s->EnlazarEntero(3, hasta);
  s->Paso();
  s->Reiniciar();
  const int copiadas = s->Cambiadas();
  Insertada(conexion, copiadas, csciNueva);
  return copiadas;
}

int32_t cTDeclarados::Insertar() const { return InsertarFila(datTDeclarados_csci, Columnas()); }

void cTDeclarados::Modificar() const {
  QVariantList parametros = Columnas();
  parametros << datTDeclarados_csci << datTDeclarados_csdo;
  if (ConexionGlobal().execute(kModificar, 0, parametros) > 0) return;
  // The row is gone: with its return, or alone.
  ExigirDeclaracion(datTDeclarados_csci);
  LanzarFilaEliminada(kTablaDeclarados, datTDeclarados_csdo);
}

int32_t cTDeclarados::MaxDeclarado() {
  auto rs = ConexionGlobal().openRecordset(kMaximo);
  const QVariant maximo = rs->Campo(0);
  rs->Close();
  return maximo.isNull() ? 0 : maximo.toInt();
}

Valor cTDeclarados::ObtenerDeclarados() const {
  return ConLugar(QStringLiteral("cTDeclarados.ObtenerDeclarados "), [&] {
    return General::ConsultaAArray(kListar, General::kModoTabla, {datTDeclarados_csci});
  });
}

Valor cTDeclarados::CargarDeclarado() const {
  return ConLugar(QStringLiteral("cTDeclarados.CargarDeclarado "), [&] {
    return General::ConsultaAArray(kCargar, General::kModoFila, {datTDeclarados_csdo});
  });
}

void cTDeclarados::EliminarDeclarado() const {
  ConexionGlobal().execute(kEliminar, 0, {datTDeclarados_csdo});
}

}  // namespace Kendrum
