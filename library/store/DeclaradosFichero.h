#pragma once
// The rows of the submission file: every declared record of a return with
// the own data of its book joined, as 59 texts in a fixed column order, in key
// (CSDO) order. Works on the user database already opened on ConexionGlobal().

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "library/data/Recordset.h"
#include "library/data/Valor.h"
#include "library/store/FilasEnFlujo.h"

namespace Kendrum {

inline constexpr int kColumnasFichero = 59;

// The columns of a row, by the field each holds: the record's and return's
// keys, the common fields, then the own data of each book.
namespace ColumnasFichero {
enum Columna : int {
  kCSDO = 0,
  kCSCI,
  kNIF,
  kNREP,
  kNOMBRE,
  kPAIS,
  kCNIPR,
  kNIFDPR,
  kCDTL,
  kCDO,
  kFDE,
  kFDO,
  kTIPOIMP,
  kBIMP,
  kCUOTA,
  kIMPTF,
  kBASEIMPCOSTE,
  kIDFACTURA,
  kNODEREG,
  kFE_NOFAC,
  kFE_NOREG,
  kFE_IIA,
  kFE_IFR,
  kFE_TRE,
  kFE_CRE,
  kFE_SDI,
  kFE_REFCAT,
  kFE_IPM,
  kFE_EJERMET,
  kFE_IPPTDI,
  kFR_NOFAC,
  kFR_NOREG,
  kFR_IIA,
  kFR_CD,
  kBI_PAD,
  kBI_RAD,
  kBI_IDE,
  kBI_RADE,
  kBI_FIU,
  kBI_IDBIEN,
  kDOI_TOI,
  kDOI_CD,
  kDOI_CEM,
  kDOI_PDE,
  kDOI_DESBIEN,
  kDOI_DOI,
  kDOI_POI,
  kDOI_CP,
  kDOI_OFOD,
  kFE_FMC,
  kFE_IC,
  kFE_MC,
  kFE_MC_CC,
  kFE_MAR,
  kFR_FMP,
  kFR_IP,
  kFR_MP,
  kFR_MP_CC,
  kFR_MAR,
};
}  // namespace ColumnasFichero

// The statement the reader runs (the return's key bound to its one
// parameter): the file's columns, then the four own-data tables' rowids, which
// tell which one matched. For measuring the reader beside its floor.
const QString& SentenciaLectorDeclaradosFichero();

// Reads the rows one by one from a forward-only query on the library's
// connection, so the memory it takes does not grow with the return. The query
// stays open until the last row or the reader's end; a member that closes the
// user database meanwhile ends the reading with a fault.
class LectorDeclaradosFichero {
 public:
  explicit LectorDeclaradosFichero(int32_t lngDeclaracion);
  LectorDeclaradosFichero(const LectorDeclaradosFichero&) = delete;
  LectorDeclaradosFichero& operator=(const LectorDeclaradosFichero&) = delete;

  // Puts the next row into `fila` (kColumnasFichero texts, as the table's
  // cells hold them), reusing the room its strings have; false, leaving
  // `fila` as it was, after the last row.
  bool Siguiente(std::vector<QString>& fila);

 private:
  FilasEnFlujo filas_;
};

// The NIF column alone of the same rows, in the same order and form, for the
// check of the tax numbers before the files are written: one column of one
// table instead of the whole join. Works and ends as the reader above.
class LectorNifsDeclarados {
 public:
  explicit LectorNifsDeclarados(int32_t lngDeclaracion);
  LectorNifsDeclarados(const LectorNifsDeclarados&) = delete;
  LectorNifsDeclarados& operator=(const LectorNifsDeclarados&) = delete;

  // Puts the next record's NIF into `nif`; false, leaving it as it was,
  // after the last record.
  bool Siguiente(QString& nif);

 private:
  FilasEnFlujo filas_;
};

// TablaDeclaradosFichero: (0 To 59, 0 To n), row 0 and column 59 empty; null
// when the return has no records.
Valor ObtenerDeclaradosParaFichero(int32_t lngDeclaracion);

}  // namespace Kendrum
