#pragma once
// The one declared record the user is working on, with the list of the
// current return's records. One shared instance, objDeclarado() (Modelos.h).
// It keeps nothing in a database itself: each operation creates the library's
// Kendrum.cDeclarado for that one call, and every check of a record is the
// library's, made when the record is saved.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Valor.h"
#include "library/store/LectorTablaDeclarados.h"
#include "program/records/Centesimas.h"

class cDeclarado {
 public:
  // A field of the record or its own data changed since the last save.
  bool Modificado = false;
  // Key of the record in the store; 0 for a record not saved yet.
  int32_t CSDO = 0;
  // Key of its return; set by the record list before a deletion.
  int32_t CSCI = 0;
  QString NIF;
  QString NIFREP;
  QString nombre;
  QString PAIS;
  uint8_t CNIPR = 0;
  QString NIFDPR;
  // Book type: E, F, R, S, I, J or U.
  QString CDTL;
  QString CDO;
  int32_t FDE = 0;  // yyyymmdd, 0 none
  int32_t FDO = 0;
  float TIPOIMP() const { return DeCentesimas(TIPOIMP_); }
  void setTIPOIMP(float valor) { TIPOIMP_ = ACentesimas(valor); }
  double BIMP() const { return DeCentesimas(BIMP_); }
  void setBIMP(double valor) { BIMP_ = ACentesimas(valor); }
  double CUOTA() const { return DeCentesimas(CUOTA_); }
  void setCUOTA(double valor) { CUOTA_ = ACentesimas(valor); }
  double IMPTF() const { return DeCentesimas(IMPTF_); }
  void setIMPTF(double valor) { IMPTF_ = ACentesimas(valor); }
  double BASEIMPCOSTE() const { return DeCentesimas(BASEIMPCOSTE_); }
  void setBASEIMPCOSTE(double valor) { BASEIMPCOSTE_ = ACentesimas(valor); }
  QString IDFACTURA;
  QString NODEREG;
  // TablaDeclarados of the return last asked for; null when it has none.
  Kendrum::Valor BufferDeclarados;

  // Clears the record (not Modificado nor the list) and resets the own data
  // of every book, for a new entry.
  void InicializarDeclarado();
  // Saves the record with its own data, checked by the library. Answers CSDO
  // (a new record takes the key the store gave it); when the store found
  // faults, they are shown in the fault list and the answer is empty.
  // Modificado is cleared either way. A library fault reaches the caller.
  Kendrum::Valor GuardarDeclarado();
  // The save form of the record and its own data, for the current return.
  Kendrum::Matriz BufferGuardarDeclarado() const;
  // The list of the return's records into BufferDeclarados. A return another
  // copy of the program deleted is fault 3167.
  void ObtenerDeclarados(int32_t lngDeclaracion);
  // The same list row by row, kept nowhere here: the record list reads it
  // straight into its own rows. Read it to the end, or drop it, before the
  // next operation. A return another copy of the program deleted gives no
  // rows, as one without records: the reader that finds none asks
  // (ExigirDeclaracion).
  std::unique_ptr<Kendrum::LectorTablaDeclarados> LeerDeclarados(int32_t lngDeclaracion) const;
  // Loads record CSDO and the own data of its book; a record that no longer
  // exists is fault 3167, naming its return when that is gone too, and
  // changes nothing.
  void CargarDeclarado();
  // Deletes record CSDO of return CSCI with its own data; one already gone is
  // fault 3167 in the same way.
  void EliminarDeclarado();
  // The own-data editor of the book: 3 U, 2 I and J, 1 E and F, 0 any other.
  int32_t CargarDatosPropios() const;

 private:
  float TIPOIMP_ = 0;
  double BIMP_ = 0;
  double CUOTA_ = 0;
  double IMPTF_ = 0;
  double BASEIMPCOSTE_ = 0;
};
