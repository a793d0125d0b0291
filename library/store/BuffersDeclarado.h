#pragma once
// The shapes in which a declared record crosses between the program and the
// library: the save form, the load forms of the common part and of each
// book's own data, and the array of faults a save with checks answers.

#include <cstdint>

#include "library/data/Valor.h"

namespace Kendrum {

// BufferGuardarDeclarado: slot 0 on, own data of the record's book from 21.
namespace SlotGuardar {
enum : int {
  CSCI = 0,
  CSDO = 1,
  NIF = 2,
  NREP = 3,
  NOMBRE = 4,
  PAIS = 5,
  CNIPR = 6,
  NIFDPR = 7,
  CDTL = 8,
  CDO = 9,
  FDE = 10,
  FDO = 11,
  TIPOIMP = 12,
  BIMP = 13,
  CUOTA = 14,
  IMPTF = 15,
  BASEIMPCOSTE = 16,
  IDFACTURA = 17,
  NODEREG = 18,
  Ejercicio = 19,  // exercise year of the return; read by the checks only
  Periodo = 20,    // period of the return (its month); read by the checks only
  Ultimo = 36,     // the last slot of the longest book (E and F)
};
}  // namespace SlotGuardar

// Own-data slots of the save form, books E and F.
namespace SlotGuardarFE {
enum : int {
  NOFAC = 21,
  NOREG,
  IIA,
  IFR,
  TRE,
  CRE,
  SDI,
  REFCAT,
  IPM,
  EJERMET,
  IPPTDI,
  FMC,
  IC,
  MC,
  MC_CC,
  MAR,
};
}
// Books R and S.
namespace SlotGuardarFR {
enum : int { NOFAC = 21, NOREG, IIA, CD, FMP, IP, MP, MP_CC, MAR };
}
// Books I and J.
namespace SlotGuardarBI {
enum : int { PAD = 21, RAD, IDE, RADE, FIU, IDBIEN };
}
// Book U.
namespace SlotGuardarDOI {
enum : int { TOI = 21, CD, CEM, PDE, DESBIEN, DOI, POI, CP, OFOD };
}

// BufferCargarDeclarado: 18 slots, slot n holding what slot n + 2 of the save
// form holds; slot 17 stays empty.
namespace SlotCargar {
enum : int {
  NIF = 0,
  NREP,
  NOMBRE,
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
  IDFACTURA,
  NODEREG,
};
}

// Own-data loads: the table's own columns in table order, then one empty slot.
// The collection and payment means come before their dates and amounts here,
// unlike the save form.
namespace SlotCargarFE {
enum : int {
  NOFAC = 0,
  NOREG,
  IIA,
  IFR,
  TRE,
  CRE,
  SDI,
  REFCAT,
  IPM,
  EJERMET,
  IPPTDI,
  MC,
  MC_CC,
  FMC,
  IC,
  MAR,
};
}
namespace SlotCargarDOI {
enum : int { TOI = 0, CD, CEM, PDE, DESBIEN, DOI, POI, CP, OFOD };
}

// A save form with every slot empty, long enough for any book.
Matriz NuevoBufferGuardarDeclarado();

// ErroresPorControl, indexed (row, column): row 0 the field number, row 1 the
// fault code, one column per fault. Without faults it is (0 To 1, 0 To 0)
// with both elements empty.
Matriz NuevosErroresPorControl();

// Appends one fault: into column 0 while element (0, 0) is empty, else into a
// new column after the last.
void AnadirErrorControl(Matriz& errores, int16_t campo, int16_t codigo);

// True when the array holds no fault (element (0, 0) is empty).
bool SinErroresControl(const Matriz& errores);

}  // namespace Kendrum
