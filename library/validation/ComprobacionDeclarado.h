#pragma once
// The state of one walk of ValidarDeclarado over a split declared record, and
// the cases of the walk, one per field name, grouped by the fields they
// check: the common part, the invoice books, their cash-criterion data, and
// the investment-goods and intra-community books.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Valor.h"
#include "library/validation/FormatoRegistro.h"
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
  // The walk over `registro`; when the record came as a table, `campos` is
  // that table, which the import preparation writes into as well.
  LineaDeclarado(RegistroPartido& registro, Matriz* campos, const QString& baseLec,
                 int32_t ejercicioDestino, int16_t periodoDestino, int16_t modoLinea);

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

  // The value of an element as text (an element without one, or one past
  // the record's last, reads ""); it holds until Poner changes that element.
  QStringView Texto(int elemento) const {
    return elemento <= kElementosDeclarado ? registro_.Texto(elemento) : QStringView();
  }
  // The element has a value.
  bool Presente(int elemento) const { return registro_.Presente(elemento); }
  // Gives an element the value 0, or the empty text, for the save; Texto()
  // follows.
  void PonerCero(int elemento);
  void PonerVacio(int elemento);
  // The operation key is one of the cash-criterion keys.
  bool ClaveCaja() const { return claveCaja_; }
  void Fallo(int16_t codigo, QStringView valor) {
    AgregarFallo(errores, contador, codigo, valor.toString());
  }
  void Digitos(QStringView valor, int16_t codigo) {
    ComprobarDigitos(valor, errores, contador, codigo);
  }
  // The countries of the reference database, read on first use.
  const ReferenciasPaises& Paises();

 private:
  RegistroPartido& registro_;
  Matriz* campos_;
  bool claveCaja_;
  std::shared_ptr<const ReferenciasPaises> paises_;
};

void ComprobarComun(LineaDeclarado& l, Caso caso, QStringView valor);
void ComprobarFacturas(LineaDeclarado& l, Caso caso, QStringView valor);
void ComprobarCobrosPagos(LineaDeclarado& l, Caso caso, QStringView valor);
void ComprobarBienesIntracomunitarias(LineaDeclarado& l, Caso caso, QStringView valor);

}  // namespace Kendrum::Importacion
