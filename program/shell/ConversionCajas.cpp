#include "program/shell/ConversionCajas.h"

#include <QLocale>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/shell/Relanzar.h"

using Kendrum::Fallo;
using Kendrum::Valor;

namespace {

// A value as a number; text is read in the regional format first, then in
// the plain form with "." that the library writes. Text that is neither is
// fault 13; null is fault 94.
double Numero(const Valor& valor) {
  if (!valor.EsTexto()) return valor.Real();
  const QString texto = Kendrum::Recortar(valor.Texto());
  bool leido = false;
  const double regional = QLocale().toDouble(texto, &leido);
  if (leido) return regional;
  if (const auto sencillo = Kendrum::LeerNumero(texto)) return *sencillo;
  Kendrum::LanzarFallo(Kendrum::FalloTipo);
}

}  // namespace

Valor CB(Valor& valor) {
  try {
    if (valor.EsNulo()) return valor;
    if (Kendrum::Recortar(valor.Texto()).isEmpty()) valor = Valor(int16_t{0});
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
    if (f.Numero() == Kendrum::FalloTipo) return 0;
    throw FalloConLugarYSalto(f, QStringLiteral("General.BC"));
  }
}
