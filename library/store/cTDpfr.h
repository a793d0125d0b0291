#pragma once
// Own data of received invoices (books R and S), table tdpfr. The number of
// invoices has 18 digits in the record, so it is held as a 64-bit integer.

#include "library/store/cTDatosPropios.h"

namespace Kendrum {

class cTDpfr : public cTDatosPropios {
 public:
  double IP = 0;      // amount paid (from 2014)
  int32_t FMP = 0;    // payment date (from 2014)
  QString MAR;        // cash-criterion mark (from 2014)
  QString MP_CC;      // account or other means of payment (from 2014)
  QString MP;         // means of payment (from 2014)
  int64_t NOFAC = 0;  // number of invoices
  int16_t NOREG = 0;  // number of records
  QString IIA;        // identification interval of the accumulated invoices
  double CD = 0;      // deductible amount

  void Validar(const Matriz& vBuffer, Matriz& vBufferErrores) const override;
  const SentenciasTabla& Sentencias() const override { return Sql(); }
  static const SentenciasTabla& Sql();

 protected:
  QVariantList Valores() const override;
};

}  // namespace Kendrum
