// Own-data checks on save of investment goods (I, J) and of certain
// intra-community operations (U).
#include "library/data/PaisesUE.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/LecturaBuffer.h"
#include "library/store/cTDpbi.h"
#include "library/store/cTDpdoi.h"

namespace Kendrum {

using namespace Almacen;

// A failed check adds its field and code to `errores` and the remaining checks still run, so one
// call can report several fields.
void cTDpbi::Validar(const Matriz& b, Matriz& errores) const {
  namespace S = SlotGuardarBI;
  auto anadir = [&](int16_t campo, int16_t codigo) { AnadirErrorControl(errores, campo, codigo); };
  // The limit is tested only once Numerico has passed, so PAD gives one error at most; an empty
  // PAD counts as 0 and gives none.
  if (!Numerico(b, S::PAD))
    anadir(20, 34);
  else if (Numero(b, S::PAD) > 100)
    anadir(20, 33);
  if (!Numerico(b, S::RAD)) anadir(21, 39);
  if (Texto(b, S::IDBIEN).isEmpty()) anadir(22, 38);
  if (!Numerico(b, S::RADE)) anadir(23, 35);
  // The order separates the two codes: letters report 40, while digits that form no date, such as
  // 20121301, report 42.
  if (!Numerico(b, S::FIU))
    anadir(24, 40);
  else if (!Fecha(b, S::FIU))
    anadir(24, 42);
}

void cTDpdoi::Validar(const Matriz& b, Matriz& errores) const {
  namespace S = SlotGuardarDOI;
  auto anadir = [&](int16_t campo, int16_t codigo) { AnadirErrorControl(errores, campo, codigo); };
  // An empty TOI or CD matches no option and is reported.
  if (!EsUnoDe(Texto(b, S::TOI), {u"A", u"B"})) anadir(20, 25);
  if (!EsUnoDe(Texto(b, S::CD), {u"D", u"R"})) anadir(21, 26);
  if (!General::EsPaisUE(Texto(b, S::CEM))) anadir(22, 44);
  if (!Numerico(b, S::PDE)) anadir(23, 45);
  if (Texto(b, S::DESBIEN).isEmpty()) anadir(24, 46);
}

}  // namespace Kendrum
