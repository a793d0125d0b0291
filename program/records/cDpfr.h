#pragma once
// The own data of a record of the received-invoice books (R, S): counts,
// accumulation text, deductible quota and the payment data. One shared
// instance, objDpfr() (Modelos.h).
//
// IP, the amount paid, is held as text: the amount in hundredths written in
// the user's number format (1250,5 under a Spanish one), as it travels to and
// from the store.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/records/Centesimas.h"

class cDpfr {
 public:
  int64_t NOFAC = 0;  // up to the 18 digits of the record
  int32_t FMP = 0;    // yyyymmdd, 0 none
  double IP() const;
  void setIP(double valor);
  // The text held for IP.
  const QString& TextoIP() const { return IP_; }
  int16_t NOREG = 0;
  QString IIA;
  QString MP_CC;
  QString MP;
  QString MAR;
  double CD() const { return DeCentesimas(CD_); }
  void setCD(double valor) { CD_ = ACentesimas(valor); }

  void InicializarTodo();
  // Clears the payment data; the cash-criterion mark stays.
  void InicializarPago();
  // Appends the 9 own-data slots to the save buffer.
  void GuardarDPfr(Kendrum::Matriz& buffer) const;
  // Loads the own data of objDeclarado's record; without a row in the
  // received-invoice table the fields keep what they held.
  void CargarDPFR();

 private:
  QString IP_ = QStringLiteral("0");
  double CD_ = 0;
};
