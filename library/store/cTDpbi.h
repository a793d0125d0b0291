#pragma once
// Own data of investment goods (books I and J), table tdpbi. PAD is a whole
// percent, not hundredths.

#include "library/store/cTDatosPropios.h"

namespace Kendrum {

class cTDpbi : public cTDatosPropios {
 public:
  int16_t PAD = 0;  // definitive annual pro-rata, whole percent
  double RAD = 0;   // annual regularisation of the deduction
  QString IDE;      // identification of the delivery
  double RADE = 0;  // regularisation of the deduction made on transfers
  int32_t FIU = 0;  // date on which use of the good began
  QString IDBIEN;   // identification of the good

  void Validar(const Matriz& vBuffer, Matriz& vBufferErrores) const override;
  const SentenciasTabla& Sentencias() const override { return Sql(); }
  static const SentenciasTabla& Sql();

 protected:
  QVariantList Valores() const override;
};

}  // namespace Kendrum
