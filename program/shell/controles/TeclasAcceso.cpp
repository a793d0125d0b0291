#include "program/shell/controles/TeclasAcceso.h"

#include <QSet>

namespace {

// The position of the access key already marked in `rotulo`, or -1: a
// letter or digit after "&" ("&&" is a literal "&", and so is "&" before a
// blank or a sign).
qsizetype TeclaMarcada(const QString& rotulo) {
  for (qsizetype i = 0; i + 1 < rotulo.size(); ++i) {
    if (rotulo[i] != u'&') continue;
    if (rotulo[i + 1].isLetterOrNumber()) return i + 1;
    if (rotulo[i + 1] == u'&') ++i;
  }
  return -1;
}

}  // namespace

QStringList ConTeclasDeAcceso(const QStringList& rotulos) {
  QSet<QChar> usadas;
  for (const QString& rotulo : rotulos) {
    const qsizetype marcada = TeclaMarcada(rotulo);
    if (marcada >= 0) usadas.insert(rotulo[marcada].toLower());
  }
  QStringList resultado;
  for (const QString& rotulo : rotulos) {
    if (TeclaMarcada(rotulo) >= 0) {
      resultado << rotulo;
      continue;
    }
    QString texto = QString(rotulo).replace(u'&', QStringLiteral("&&"));
    for (qsizetype i = 0; i < texto.size(); ++i) {
      const QChar letra = texto[i].toLower();
      if (!letra.isLetter() || usadas.contains(letra)) continue;
      usadas.insert(letra);
      texto.insert(i, u'&');
      break;
    }
    resultado << texto;
  }
  return resultado;
}
