#pragma once
// The declarants of the user database, as the program's declarant model uses
// them: load and save fixed-slot buffers, delete, list, the four newest, and
// the duplicate tax-number check. Created by name as "Kendrum.cDeclarante".
// A declarant another copy of the program deleted meanwhile is fault 3167
// (FalloDeclaracionNoExiste) naming TDeclarante when it is loaded or saved,
// and changes nothing; deleting it deletes nothing, and ExisteDeclarante
// tells the caller that knows which declarant it showed.

#include <QString>

#include <cstdint>
#include <memory>

#include "library/data/Registro.h"
#include "library/data/Valor.h"
#include "library/store/LectorDeclarantes.h"

namespace Kendrum {

class cDeclarante : public Objeto {
 public:
  QString mdbmod;
  QString mdblec;  // kept; no member reads it

  // Fills `vBufferResultado` with the 18-slot load buffer of the declarant;
  // a key of 1 or more that no declarant has is fault 3167.
  void CargarDeclarante(int32_t lngCSDE, Valor& vBufferResultado);
  // Inserts (slot 0 is 0) or updates the declarant of a 17-slot save buffer;
  // returns its key. An update of a declarant that no longer exists is
  // fault 3167.
  int32_t GuardarDeclarante(const Valor& vBufferResultado);
  // Deletes the declarant; with `bDeclaraciones`, all its returns first, all
  // in one transaction. A key no declarant has deletes nothing.
  void EliminarDeclarante(int32_t SecDte, bool bDeclaraciones);
  // Whether declarant `lngCSDE` is stored, by its key.
  bool ExisteDeclarante(int32_t lngCSDE);
  Valor ObtenerUltimosDeclarantes();
  int32_t NifRepetido(const QString& strNif);
  Valor ObtenerDeclarantes();
  // The same rows streamed, for a list of any length (LectorDeclarantes.h).
  std::unique_ptr<LectorDeclarantes> LeerDeclarantes();
};

}  // namespace Kendrum
