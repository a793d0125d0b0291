/*
 * Reads blank values as zero and formats or tests numeric text; BC and CB put their own name
 * before the description of a fault they pass on, keeping its number and origin.
 */
#include "library/data/Cifras.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

namespace Kendrum::General {

namespace {
bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

double BC(const Valor& valor) {
  if (valor.EsVacio()) return 0;
  if (valor.EsTexto() && valor.Texto().isEmpty()) return 0;
  try {
    return valor.Real();
  } catch (const Fallo& f) {
    // Only a type mismatch counts as zero; other faults are thrown on to the caller.
    if (f.Numero() == FalloTipo) return 0;
    throw Fallo(f.Numero(), f.Origen(), QStringLiteral("General.BC\r\n") + f.Descripcion());
  }
}

Valor CB(Valor& valor) {
  try {
    // The caller's own value is overwritten here, so a blank is left as a whole zero even though
    // empty text is returned.
    if (Recortar(valor.Texto()).isEmpty()) valor = Valor(int16_t{0});
    if (valor.Real() == 0) return Valor(QString());
    return valor;
  } catch (const Fallo& f) {
    throw Fallo(f.Numero(), f.Origen(), QStringLiteral("General.CB\r\n") + f.Descripcion());
  }
}

QString FormatearCeros(double valor, int16_t longitud, const QString& relleno) {
  QString numero = TextoNumero(RedondeoBancario(valor));
  const QChar pad = relleno.isEmpty() ? QChar(u'0') : relleno[0];
  if (pad != u'0') return numero;  // callers only pad with zeros
  const bool negativo = numero.startsWith(u'-');
  QString digitos = negativo ? numero.mid(1) : numero;
  // The sign stays outside the width: -7 with longitud 3 gives "-007", and longer numbers are not
  // cut.
  if (digitos.size() < longitud) digitos = QString(longitud - digitos.size(), u'0') + digitos;
  return negativo ? QStringLiteral("-") + digitos : digitos;
}

bool EsNumericoGuion(const QString& texto) {
  for (QChar c : texto)
    if (!EsDigito(c) && c != u'-') return false;
  return true;
}

bool SoloDigitos(const QString& texto) {
  for (QChar c : texto)
    if (!EsDigito(c)) return false;
  return true;
}

QString DosDigitos(int16_t numero) {
  if (numero >= 10) return QString::number(numero);
  return QStringLiteral("0") + QString::number(numero);
}

}  // namespace Kendrum::General
