#pragma once
// Stored text never holds an apostrophe, so that it can stand inside a
// quoted SQL literal: it is kept as the acute accent, and given back as the
// apostrophe on reading.

#include <QString>
#include <QVariant>

#include "library/data/Valor.h"

namespace Kendrum::General {

// The text as it is stored: each apostrophe becomes an acute accent.
QString QuitarComillas(const QString& texto);
// The stored text as it is read: each acute accent becomes an apostrophe;
// empty text for null.
QString PonerComillas(const Valor& valor);
QString PonerComillas(const QVariant& valor);
// The same on a text in place, for readers of very many rows.
void PonerComillasEn(QString& texto);

}  // namespace Kendrum::General
