/*
 * Owns the shared models as local statics, created when first asked for, and registers a view of
 * them for the shell. The view keeps no copies: each query reads the model, so it answers with the
 * values of that moment.
 */
#include "program/returns/Modelos.h"

#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/DeclaracionActual.h"
#include "program/shell/ventanas/Enganche.h"

cDeclarante& objDeclarante() {
  static cDeclarante instancia;
  return instancia;
}

cListaDeclaraciones& objListaDeclaraciones() {
  static cListaDeclaraciones instancia;
  return instancia;
}

namespace {

// The shell's view of the current return and declarant.
class DeclaracionDeLosModelos final : public DeclaracionActual {
 public:
  int32_t Ejercicio() const override { return objListaDeclaraciones().Ejercicio; }
  int16_t Periodo() const override { return objListaDeclaraciones().Periodo; }
  QString NIFDeclarante() const override { return objDeclarante().NIF; }
};

// Defined before registrada, whose initialiser passes this object to Enganche.
DeclaracionDeLosModelos actual;
const bool registrada = Enganche<DeclaracionActual>::Registrar(actual);

}  // namespace
