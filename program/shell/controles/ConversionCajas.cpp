/*
 * Converts between stored values and box text. CB and BC both read through Numero and put their
 * own place name on the faults they let out.
 */
#include "program/shell/controles/ConversionCajas.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/shell/controles/NumeroRegional.h"
#include "program/shell/fallos/Relanzar.h"

using Kendrum::Fallo;
using Kendrum::Valor;

namespace {

// A value as a number, text in the regional form. Text that is no number is
// fault 13; null is fault 94.
double Numero(const Valor& valor) {
  if (!valor.EsTexto()) return valor.Real();
  const auto numero = LeerNumeroRegional(valor.Texto());
  if (!numero) Kendrum::LanzarFallo(Kendrum::FalloTipo);
  return *numero;
}

}  // namespace

Valor CB(Valor& valor) {
  try {
    // Null leaves before Numero, which would raise fault 94 for it.
    if (valor.EsNulo()) return valor;
    if (Kendrum::Recortar(valor.Texto()).isEmpty()) valor = Valor(int16_t{0});
    // With Spanish settings the text "0,00" gives empty text, while "1.234,5" comes back as it
    // was.
    if (Numero(valor) == 0) return Valor(QString());
    return valor;
  } catch (const Fallo& f) {
    throw FalloConLugarYSalto(f, QStringLiteral("General.CB"));
  }
}

double BC(const Valor& valor) {
  if (valor.EsVacio() || (valor.EsTexto() && valor.Texto().isEmpty())) return 0;
  try {
    return Numero(valor);
  } catch (const Fallo& f) {
    // Text such as "abc" ends here as 0.
    if (f.Numero() == Kendrum::FalloTipo) return 0;
    throw FalloConLugarYSalto(f, QStringLiteral("General.BC"));
  }
}
