/*
 * Forwards the number checks, line clean-up and key filter to free functions that hold the rules.
 * Only the heading depends on the object's state, the language number.
 */
#include "tressa/cMiscelaneos.h"

#include "tressa/CaracteresRegistro.h"
#include "tressa/NifEspanol.h"
#include "tressa/NifExtranjero.h"

namespace Tressa {

bool cMiscelaneos::ValidaNifCif(QStringView nif, bool blnSinLetra) const {
  return EsNifEspanolValido(nif, blnSinLetra);
}

bool cMiscelaneos::ValidarNIFExtranjero(QStringView numero, QStringView pais) const {
  return EsNifExtranjeroValido(numero, pais);
}

QString cMiscelaneos::ValidarCaracErrEnImp(const QString& linea, const QString& reemplazo) const {
  return LimpiarCaracteresRegistro(linea, reemplazo);
}

int16_t cMiscelaneos::CaracterAceptable(int16_t& keyCode) const {
  // The caller's variable changes too: 97 (a) becomes 65 in both places, and a dropped key leaves
  // 0.
  keyCode = FiltrarTecla(keyCode);
  return keyCode;
}

QString cMiscelaneos::HaciendaFiscalidad() const {
  return m_idioma == 0 ? QStringLiteral("Departamento de Hacienda y Finanzas")
                       : QStringLiteral("Ogasun eta Finantza Saila");
}

}  // namespace Tressa
