/*
 * Saves and loads the shared investment-goods data in one column order, PAD, RAD, IDE, RADE, FIU,
 * IDBIEN, with the two amounts passed as the private fields hold them, not through RAD() and
 * RADE().
 */
#include "program/records/cdpbi.h"

#include "library/data/Conversiones.h"
#include "program/records/AlmacenDeclarados.h"
#include "program/records/Modelos.h"
#include "program/records/cDeclarado.h"

using Kendrum::Valor;

namespace {
// Load row columns of the investment-goods table.
namespace ColumnaBI {
enum : int { PAD, RAD, IDE, RADE, FIU, IDBIEN };
}
}  // namespace

void cdpbi::Inicializar() { *this = cdpbi(); }

void cdpbi::GuardarDPBI(Kendrum::Matriz& buffer) const {
  int i = AmpliarBuffer(buffer, 6);
  for (Valor v : {Valor(PAD), Valor(RAD_), Valor(IDE), Valor(RADE_), Valor(FIU), Valor(IDBIEN)})
    buffer(i++) = std::move(v);
}

void cdpbi::CargarDPBI() {
  const Valor fila = AlmacenDeclarados()->CargarDpbi(objDeclarado().CSDO);
  if (fila.EsNulo()) return;
  const Kendrum::Matriz& f = fila.matriz();
  namespace C = ColumnaBI;
  // Filled apart and assigned last, so a conversion that throws halfway leaves the current fields
  // whole.
  cdpbi leido;
  leido.PAD = Kendrum::CInt(f(C::PAD));
  leido.RAD_ = Kendrum::CDbl(f(C::RAD));
  leido.IDE = Kendrum::CStr(f(C::IDE));
  leido.RADE_ = Kendrum::CDbl(f(C::RADE));
  leido.FIU = Kendrum::CLng(f(C::FIU));
  leido.IDBIEN = Kendrum::CStr(f(C::IDBIEN));
  *this = leido;
}
