#pragma once
// The own data of a record of the investment-goods books (I, J): the final
// annual proration, the regularisations, the delivery and the goods. One
// shared instance, objDpbi() (Modelos.h).

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/records/Centesimas.h"

class cdpbi {
 public:
  int16_t PAD = 0;  // whole percent
  double RAD() const { return DeCentesimas(RAD_); }
  void setRAD(double valor) { RAD_ = ACentesimas(valor); }
  QString IDE;
  double RADE() const { return DeCentesimas(RADE_); }
  void setRADE(double valor) { RADE_ = ACentesimas(valor); }
  int32_t FIU = 0;  // yyyymmdd, 0 none
  QString IDBIEN;

  void Inicializar();
  // Appends the 6 own-data slots to the save buffer.
  void GuardarDPBI(Kendrum::Matriz& buffer) const;
  // Loads the own data of objDeclarado's record; without a row in the
  // investment-goods table the fields keep what they held.
  void CargarDPBI();

 private:
  double RAD_ = 0;
  double RADE_ = 0;
};
