#pragma once
// Own data of issued invoices (books E and F), table tdpfe. Amounts in whole
// hundredths, rates in hundredths of a percent, dates yyyymmdd (0 for none).

#include "library/store/cTDatosPropios.h"

namespace Kendrum {

class cTDpfe : public cTDatosPropios {
 public:
  double IC = 0;        // amount collected (from 2014)
  int32_t FMC = 0;      // collection date (from 2014)
  QString MAR;          // cash-criterion mark (from 2014)
  QString MC_CC;        // account or other means of collection (from 2014)
  QString MC;           // means of collection (from 2014)
  float SDI = 0;        // situation of the property (from 2012)
  QString REFCAT;       // cadastral reference (from 2012)
  double IPM = 0;       // amount received in cash (from 2012)
  int32_t EJERMET = 0;  // exercise of the amount received in cash (from 2012)
  double IPPTDI = 0;    // amount received for transfers of property (from 2012)
  int32_t NOFAC = 0;    // number of invoices
  int16_t NOREG = 0;    // number of records
  QString IIA;          // identification interval of the accumulated invoices
  QString IFR;          // identification of the corrected invoice
  int32_t TRE = 0;      // equivalence-surcharge rate
  double CRE = 0;       // equivalence-surcharge amount

  void Validar(const Matriz& vBuffer, Matriz& vBufferErrores) const override;
  const SentenciasTabla& Sentencias() const override { return Sql(); }
  static const SentenciasTabla& Sql();

 protected:
  QVariantList Valores() const override;
};

}  // namespace Kendrum
