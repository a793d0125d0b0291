#pragma once
// The state of one walk of ValidarDeclarado over a split declared record, and
// the cases of the walk, one per field name, grouped by the fields they
// check: the common part, the invoice books, their cash-criterion data, and
// the investment-goods and intra-community books.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "library/data/Valor.h"
#include "library/validation/Importacion.h"
#include "library/validation/ReferenciasPaises.h"
#include "library/validation/ValidarDeclarado.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum::Importacion {

enum class Caso : uint8_t {
  // common part
  EJERCICIO,
  NIF,
  NREP,
  PAIS,
  CNIPR,
  NIFDPR,
  CDTL,
  CDO,
  FDE,
  FDO,
  TIPOIMP,
  BIMP,
  CUOTA,
  IMPTF,
  BASEIMPCOSTE,
  // issued and received invoices
  PFE_NOFAC,
  PFE_NOREG,
  PFE_TRE,
  PFE_CRE,
  PFE_SDI,
  PFE_IPM,
  PFE_EJERMET,
  PFE_IPPTDI,
  PFR_NOFAC,
  PFR_NOREG,
  PFR_CD,
  // their cash-criterion data
  PFE_FMC,
  PFE_IC,
  PFE_MC,
  PFE_MC_CC,
  PFR_FMP,
  PFR_IP,
  PFR_MP,
  PFR_MP_CC,
  PFE_MAR,
  // investment goods and intra-community operations
  PBI_PAD,
  PBI_RAD,
  PBI_RADE,
  PBI_FIU,
  PBI_IDBIEN,
  PDOI_TOI,
  PDOI_CD,
  PDOI_CEM,
  PDOI_PDE,
  PDOI_DESBIEN,
};

struct LineaDeclarado {
  LineaDeclarado(Matriz& campos, const QString& mdblec, int32_t ejercicio, int16_t periodo,
                 int16_t modo);

  // The split record; the import preparation writes into it, through Poner.
  Matriz& campos;
  const QString& mdblec;    // reference database
  const int32_t ejercicio;  // exercise of the target return
  const int16_t periodo;    // period month of the target return
  const int16_t modo;       // kModoImportar or kModoValidar

  Matriz errores = NuevosErrores();
  int16_t contador = 0;
  // The import found no collection (issued) or payment (received) data.
  bool sinDatosCobro = false;
  bool sinDatosPago = false;
  Tressa::cMiscelaneos misc;

  // The value of an element as text (an empty element, or one past the
  // record's last, reads ""); the reference holds until Poner gives that
  // element a new value.
  const QString& Texto(int elemento) const { return *valores_[elemento]; }
  // Gives an element a new value, for the save; Texto() follows.
  void Poner(int elemento, const Valor& valor);
  // The operation key is one of the cash-criterion keys.
  bool ClaveCaja() const { return claveCaja_; }
  void Fallo(int16_t codigo, const QString& valor) {
    AgregarFallo(errores, contador, codigo, valor);
  }
  void Digitos(QStringView valor, int16_t codigo) {
    ComprobarDigitos(valor, errores, contador, codigo);
  }
  // The countries of the reference database, read on first use.
  const ReferenciasPaises& Paises();

 private:
  // Points valores_[elemento] at the element's text.
  void Apuntar(int elemento);

  // The text of each element, read once (every case reads several): in
  // `campos` itself when the element holds text, which spares a copy of each
  // element of every line; otherwise in `convertidos_`.
  std::vector<const QString*> valores_;
  std::vector<QString> convertidos_;
  bool claveCaja_;
  std::shared_ptr<const ReferenciasPaises> paises_;
};

void ComprobarComun(LineaDeclarado& l, Caso caso, const QString& valor);
void ComprobarFacturas(LineaDeclarado& l, Caso caso, const QString& valor);
void ComprobarCobrosPagos(LineaDeclarado& l, Caso caso, const QString& valor);
void ComprobarBienesIntracomunitarias(LineaDeclarado& l, Caso caso, const QString& valor);

}  // namespace Kendrum::Importacion
