#include "library/store/DeclaradosFichero.h"

#include <array>

#include "library/data/Fallo.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

namespace {

const QString kColumnas = QStringLiteral(
    "SELECT o.CSDO, o.CSCI, o.NIF, o.NREP, o.NOMBRE, o.PAIS, o.CNIPR, o.NIFDPR, o.CDTL, o.CDO, "
    "o.FDE, o.FDO, o.TIPOIMP, o.BIMP, o.CUOTA, o.IMPTF, o.BASEIMPCOSTE, o.IDFACTURA, o.NODEREG, "
    "e.NOFAC, e.NOREG, e.IIA, e.IFR, e.TRE, e.CRE, e.SDI, e.REFCAT, e.IPM, e.EJERMET, e.IPPTDI, "
    "r.NOFAC, r.NOREG, r.IIA, r.CD, "
    "b.PAD, b.RAD, b.IDE, b.RADE, b.FIU, b.IDBIEN, "
    "u.TOI, u.CD, u.CEM, u.PDE, u.DESBIEN, u.DOI, u.POI, u.CP, u.OFOD, "
    "e.FMC, e.IC, e.MC, e.MC_CC, e.MAR, "
    "r.FMP, r.IP, r.MP, r.MP_CC, r.MAR");

// A record's own data lies in the table of its book, so only that table is
// looked up: a row of book E or F fills the tdpfe columns, and so on. The
// other tables get a null key, which the engine does not even look up. Each
// join goes by the record key, which is unique; the return key is checked
// without its index so that a join never walks a whole return.
const QString kOrigen = QStringLiteral(
    " FROM tOperadores o "
    "LEFT JOIN tdpdoi u ON u.CSDO = CASE WHEN o.CDTL = 'U' THEN o.CSDO END "
    "AND +u.CSCI = o.CSCI "
    "LEFT JOIN tdpbi b ON b.CSDO = CASE WHEN o.CDTL IN ('I', 'J') THEN o.CSDO END "
    "AND +b.CSCI = o.CSCI "
    "LEFT JOIN tdpfr r ON r.CSDO = CASE WHEN o.CDTL IN ('R', 'S') THEN o.CSDO END "
    "AND +r.CSCI = o.CSCI "
    "LEFT JOIN tdpfe e ON e.CSDO = CASE WHEN o.CDTL IN ('E', 'F') THEN o.CSDO END "
    "AND +e.CSCI = o.CSCI "
    "WHERE o.CSCI = ? ORDER BY o.CSDO");

const QString kSql = kColumnas + kOrigen;

// The reader also asks which own-data tables matched, so that it reads no
// cell of a table that gave none (every such cell is null).
const QString kSqlConPresencia =
    kColumnas + QStringLiteral(", e.rowid, r.rowid, b.rowid, u.rowid") + kOrigen;

enum Propia : int8_t { kComun = -1, kFe = 0, kFr = 1, kBi = 2, kDoi = 3 };

constexpr std::array<int8_t, kColumnasFichero> kTablaDeColumna = [] {
  std::array<int8_t, kColumnasFichero> t{};
  for (int k = 0; k < kColumnasFichero; ++k)
    t[k] = k < 19   ? kComun
           : k < 30 ? kFe
           : k < 34 ? kFr
           : k < 40 ? kBi
           : k < 49 ? kDoi
           : k < 54 ? kFe
                    : kFr;
  return t;
}();

const QChar kAcento(0x00B4);

// The column of the tax numbers of the same rows.
const QString kNifs = QStringLiteral("SELECT NIF FROM tOperadores WHERE CSCI = ? ORDER BY CSDO");

}  // namespace

const QString& SentenciaLectorDeclaradosFichero() { return kSqlConPresencia; }

LectorDeclaradosFichero::LectorDeclaradosFichero(int32_t lngDeclaracion)
    : filas_(ConexionGlobal().openRecordset(kSqlConPresencia, 0, {lngDeclaracion})) {}

bool LectorDeclaradosFichero::Siguiente(std::vector<QString>& fila) {
  if (!filas_.Siguiente("las filas del fichero se cerraron antes de leerlas todas")) return false;
  Recordset& rs = filas_.Fila();
  bool presente[4];
  for (int t = 0; t < 4; ++t) presente[t] = !rs.Campo(kColumnasFichero + t).isNull();
  fila.resize(kColumnasFichero);
  for (int k = 0; k < kColumnasFichero; ++k) {
    const int8_t tabla = kTablaDeColumna[k];
    if (tabla != kComun && !presente[tabla]) {
      fila[k].resize(0);
      continue;
    }
    rs.TextoCampo(k, fila[k]);
    if (fila[k].contains(kAcento)) fila[k].replace(kAcento, u'\'');
  }
  return true;
}

LectorNifsDeclarados::LectorNifsDeclarados(int32_t lngDeclaracion)
    : filas_(ConexionGlobal().openRecordset(kNifs, 0, {lngDeclaracion})) {}

bool LectorNifsDeclarados::Siguiente(QString& nif) {
  if (!filas_.Siguiente("las filas del fichero se cerraron antes de leerlas todas")) return false;
  filas_.Fila().TextoCampo(0, nif);
  if (nif.contains(kAcento)) nif.replace(kAcento, u'\'');
  return true;
}

Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cTDeclarados.ObtenerDeclaradosParaFichero "), [&] {
    return General::ConsultaAArray(kSql, General::kModoTabla, {lngDeclaracion});
  });
}

}  // namespace Kendrum
