// Copy of every record of a return, with its own data, into another return,
// by set statements over blocks of records in key order: a statement that
// reads the table it writes gathers the rows in memory first, so a block
// bounds the memory a copy takes whatever the size of the return.
#include <QStringList>

#include <optional>
#include <vector>

#include "library/data/Fallo.h"
#include "library/data/Mensajes.h"
#include "library/data/Sentencia.h"
#include "library/data/cConexionDAO.h"
#include "library/store/DatosPropios.h"
#include "library/store/cTDeclarados.h"

namespace Kendrum {

namespace {

constexpr int64_t kRegistrosPorBloque = 16384;

const QString kPrimero = QStringLiteral("SELECT min(CSDO) FROM tOperadores WHERE CSCI = ?");
const QString kUltimo = QStringLiteral("SELECT max(CSDO) FROM tOperadores WHERE CSCI = ?");
// The key that ends the block starting after a key: the block's last record.
const QString kFinBloque = QStringLiteral(
    "SELECT CSDO FROM tOperadores WHERE CSCI = ? AND CSDO > ? ORDER BY CSDO LIMIT 1 OFFSET ?");

// The statements that copy the own data of a block of records into one
// own-data table: the rows of the records whose book the table serves, in
// the order of the records, each under the new key of its record. The copies
// of the block's records hold consecutive keys in the order of the source
// keys. Where the source keys of the block are consecutive too, a new key is
// the source key plus a fixed offset; otherwise it is counted along the
// block's records.
struct CopiaTabla {
  QString porDesplazamiento;  // new CSCI, source CSCI, block bounds, offset
  QString porNumeracion;      // new CSCI, source CSCI, block bounds, first new key
};

// The books whose own data `tabla` holds, as the routing of books to tables
// gives them, as an SQL list of texts.
QString LibrosDe(const cTDatosPropios::SentenciasTabla& tabla) {
  QStringList libros;
  for (const char16_t libro : u"EFRSIJU")
    if (SentenciasDeLibro(QStringView(&libro, 1)) == &tabla)
      libros << QStringLiteral("'%1'").arg(QChar(libro));
  return libros.join(QStringLiteral(", "));
}

CopiaTabla Copia(const cTDatosPropios::SentenciasTabla& tabla) {
  QString columnas;
  for (const QString& c : tabla.listaColumnas.split(QStringLiteral(", ")))
    columnas += QStringLiteral(", d.") + c;
  const QString destino =
      QStringLiteral("INSERT INTO %1 (CSCI, CSDO, %2) ").arg(tabla.tabla, tabla.listaColumnas);
  const QString libros = LibrosDe(tabla);
  // The rows are read in key order through the index of record keys, which
  // finds them where they lie, next to each other as the records were
  // stored; each is checked against its record (CROSS JOIN keeps that order
  // of the loops).
  return {
      destino + QStringLiteral("SELECT ?1, d.CSDO + ?5%1 FROM %2 d "
                               "CROSS JOIN tOperadores o ON o.CSDO = d.CSDO "
                               "WHERE d.CSDO > ?3 AND d.CSDO <= ?4 AND +d.CSCI = ?2 "
                               "AND o.CSCI = ?2 AND o.CDTL IN (%3) ORDER BY d.CSDO, d.rowid")
                    .arg(columnas, tabla.tabla, libros),
      destino + QStringLiteral("SELECT ?1, m.nueva%1 FROM (SELECT CSDO AS origen, CDTL, "
                               "?5 - 1 + row_number() OVER (ORDER BY CSDO) AS nueva "
                               "FROM tOperadores WHERE CSCI = ?2 AND CSDO > ?3 AND CSDO <= ?4) m "
                               "JOIN %2 d ON d.CSDO = m.origen AND +d.CSCI = ?2 "
                               "WHERE m.CDTL IN (%3) ORDER BY m.origen, d.rowid")
                    .arg(columnas, tabla.tabla, libros),
  };
}

const std::vector<CopiaTabla>& CopiasTablas() {
  static const std::vector<CopiaTabla> copias = [] {
    std::vector<CopiaTabla> c;
    for (const auto* tabla : TablasDatosPropios()) c.push_back(Copia(*tabla));
    return c;
  }();
  return copias;
}

std::optional<int64_t> Clave(const QString& sql, const QVariantList& parametros) {
  auto rs = ConexionGlobal().openRecordset(sql, 0, parametros);
  std::optional<int64_t> clave;
  if (!rs->EsFin() && !rs->Campo(0).isNull()) clave = rs->Campo(0).toLongLong();
  rs->Close();
  return clave;
}

// Copies the own data of the block of source keys (desde, hasta], whose
// `copiados` records were copied into keys ending at `ultimaNueva`.
void CopiarDatosPropiosBloque(int32_t csciNueva, int32_t csciOrigen, int64_t desde, int64_t hasta,
                              int64_t copiados, int64_t ultimaNueva) {
  const int64_t primeraNueva = ultimaNueva - copiados + 1;
  const bool consecutivas = hasta - desde == copiados;
  cConexionDAO& conexion = ConexionGlobal();
  for (const CopiaTabla& copia : CopiasTablas()) {
    const std::shared_ptr<Sentencia> s =
        conexion.Preparada(consecutivas ? copia.porDesplazamiento : copia.porNumeracion);
    s->EnlazarEntero(0, csciNueva);
    s->EnlazarEntero(1, csciOrigen);
    s->EnlazarEntero(2, desde);
    s->EnlazarEntero(3, hasta);
    s->EnlazarEntero(4, consecutivas ? primeraNueva - (desde + 1) : primeraNueva);
    s->Paso();
    s->Reiniciar();
  }
}

}  // namespace

int32_t DuplicarDeclarados(int32_t csciNueva, int32_t csciOrigen) {
  // Copying a return into itself would visit the rows it inserts.
  if (csciNueva == csciOrigen)
    LanzarFallo(FalloArgumento, QStringLiteral("DuplicarDeclarados %1").arg(csciOrigen));
  cConexionDAO& conexion = ConexionGlobal();
  cConexionDAO::Transaccion transaccion(conexion);
  int64_t copiados = 0;
  const std::optional<int64_t> primera = Clave(kPrimero, {csciOrigen});
  const std::optional<int64_t> ultima = Clave(kUltimo, {csciOrigen});
  if (primera && ultima) {
    for (int64_t desde = *primera - 1; desde < *ultima;) {
      const int64_t hasta = Clave(kFinBloque, {csciOrigen, static_cast<qlonglong>(desde),
                                               static_cast<qlonglong>(kRegistrosPorBloque - 1)})
                                .value_or(*ultima);
      const int32_t bloque = cTDeclarados::CopiarBloque(csciNueva, csciOrigen, desde, hasta);
      try {
        // A record without own data (a book outside the four, or a blank
        // book that the import saved without a row) keeps its common row
        // alone.
        CopiarDatosPropiosBloque(csciNueva, csciOrigen, desde, hasta, bloque,
                                 conexion.UltimoInsertado());
      } catch (const Fallo&) {
        MostrarMensajeCritico(
            QStringLiteral("Se ha producido un error copiando datos propios del declarado"),
            QStringLiteral("Kendrum"));
        throw;
      }
      copiados += bloque;
      desde = hasta;
    }
  }
  transaccion.Confirmar();
  return static_cast<int32_t>(copiados);
}

}  // namespace Kendrum
