#pragma once
// The own data of a record of the intra-community operations book (U): the
// operation's type and key, the member state, the term, the goods and the
// operator's address. One shared instance, objDpdoi() (Modelos.h).

#include <QString>

#include <cstdint>

#include "library/data/Valor.h"

class cDpdoi {
 public:
  QString TOI;
  QString CD;
  QString CEM;
  int16_t PDE = 0;
  QString DESBIEN;
  QString DOI;
  QString POI;
  QString CP;
  QString OFOD;

  void Inicializar();
  // Appends the 9 own-data slots to the save buffer.
  void GuardarDPDOI(Kendrum::Matriz& buffer) const;
  // Loads the own data of objDeclarado's record; without a row in the
  // intra-community table the fields keep what they held.
  void CargarDPDOI();
};
