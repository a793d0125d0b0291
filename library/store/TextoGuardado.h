#pragma once
// Text as the user database keeps it: each apostrophe as an acute accent, and
// an empty field as empty text, never as null (the driver binds a null QString
// as NULL, and a null in a text column breaks the loads).

#include <QString>
#include <QVariant>

#include "library/data/Comillas.h"

namespace Kendrum {

inline QVariant TextoGuardado(const QString& texto) {
  QString s = General::QuitarComillas(texto);
  if (s.isNull()) s = QStringLiteral("");
  return s;
}

}  // namespace Kendrum
