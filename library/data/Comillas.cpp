/*
 * Swaps apostrophes and acute accents one for one, so text keeps its length in both directions.
 */
#include "library/data/Comillas.h"

namespace Kendrum::General {

namespace {
constexpr char16_t kAcento = u'\u00B4';
}  // namespace

QString QuitarComillas(const QString& texto) {
  QString s = texto;
  s.replace(u'\'', QChar(kAcento));
  return s;
}

QString PonerComillas(const Valor& valor) {
  // Null is answered before the value is asked for its text.
  if (valor.EsNulo()) return QString();
  QString s = valor.Texto();
  s.replace(QChar(kAcento), u'\'');
  return s;
}

QString PonerComillas(const QVariant& valor) { return PonerComillas(Valor::DeQVariant(valor)); }

void PonerComillasEn(QString& texto) { texto.replace(QChar(kAcento), u'\''); }

}  // namespace Kendrum::General
