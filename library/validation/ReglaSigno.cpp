/*
 * Sorts out an amount that failed the inline check: it books the sign fault or passes the digits
 * on, not both.
 */
#include "library/validation/ReglaSigno.h"

#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"

namespace Kendrum::Importacion {

void FalloImporteConSigno(QStringView valor, Matriz& errores, int16_t& contador,
                          int16_t codigoSigno, int16_t codigoDigitos, ValorSigno anotado) {
  // An empty value gives an empty sign, so it books the sign fault.
  const QStringView signo = valor.left(1);
  if (!UnoDe(signo, u"- ")) {
    AgregarFallo(errores, contador, codigoSigno,
                 (anotado == ValorSigno::Campo ? valor : signo).toString());
    return;
  }
  ComprobarDigitos(valor.mid(1), errores, contador, codigoDigitos);
}

}  // namespace Kendrum::Importacion
