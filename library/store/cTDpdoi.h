#pragma once
// Own data of certain intra-community operations (book U), table tdpdoi. CD
// here is a letter (D or R), not an amount as in tdpfr.

#include "library/store/cTDatosPropios.h"

namespace Kendrum {

class cTDpdoi : public cTDatosPropios {
 public:
  QString TOI;      // type of operation: A or B
  QString CD;       // declared-party key: D or R
  QString CEM;      // member state, two letters
  int16_t PDE = 0;  // term of the operation
  QString DESBIEN;  // description of the goods
  QString DOI;      // address of the operator
  QString POI;      // town of the operator
  QString CP;       // postal code of the operator
  QString OFOD;     // other invoices or documentation

  void Validar(const Matriz& vBuffer, Matriz& vBufferErrores) const override;
  const SentenciasTabla& Sentencias() const override { return Sql(); }
  static const SentenciasTabla& Sql();

 protected:
  QVariantList Valores() const override;
};

}  // namespace Kendrum
