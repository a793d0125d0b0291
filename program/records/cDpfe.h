#pragma once
// The own data of a record of the issued-invoice books (E, F): its counts,
// accumulation and corrected-invoice texts, the equivalence surcharge, the
// property and cash fields and the collection data. One shared instance,
// objDpfe() (Modelos.h). Checks nothing: which fields a year has is for the
// editor and the store to say.

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"
#include "program/records/Centesimas.h"

class cDpfe {
 public:
  // Property situation code, held as it is (not in hundredths).
  float SDI = 0;
  QString MC;
  QString MC_CC;
  QString MAR;
  int32_t FMC = 0;  // yyyymmdd, 0 none
  QString REFCAT;
  double IC() const { return DeCentesimas(IC_); }
  void setIC(double valor) { IC_ = ACentesimas(valor); }
  double IPM() const { return DeCentesimas(IPM_); }
  void setIPM(double valor) { IPM_ = ACentesimas(valor); }
  int32_t EJERMET = 0;
  double IPPTDI() const { return DeCentesimas(IPPTDI_); }
  void setIPPTDI(double valor) { IPPTDI_ = ACentesimas(valor); }
  int32_t NOFAC = 0;
  int16_t NOREG = 0;
  QString IIA;
  QString IFR;
  float TRE() const { return DeCentesimas(TRE_); }
  void setTRE(float valor) { TRE_ = ACentesimas(valor); }
  double CRE() const { return DeCentesimas(CRE_); }
  void setCRE(double valor) { CRE_ = ACentesimas(valor); }

  void InicializarTodo();
  // Clears the collection data; the cash-criterion mark stays.
  void InicializarCobro();
  // Loads the own data of objDeclarado's record; without a row in the
  // issued-invoice table the fields keep what they held.
  void CargarDPFE();
  // Appends the 16 own-data slots to the save buffer.
  void GuardarDPfe(Kendrum::Matriz& buffer) const;

 private:
  double IC_ = 0;
  double IPM_ = 0;
  double IPPTDI_ = 0;
  float TRE_ = 0;
  double CRE_ = 0;
};
