#pragma once
// The tables every user database holds: a file without one of them is not a
// user database the program can work with.

#include <QStringList>

namespace Kendrum {

// The tables of declarants, returns and declared records, which a fault of a
// row another copy of the program deleted names (FalloDeclaracionNoExiste).
inline const QString kTablaDeclarante = QStringLiteral("TDeclarante");
inline const QString kTablaDeclaraciones = QStringLiteral("TDeclaraciones");
inline const QString kTablaDeclarados = QStringLiteral("tOperadores");

inline const QStringList& TablasUsuario() {
  static const QStringList tablas = {
      kTablaDeclarante,         kTablaDeclaraciones,        kTablaDeclarados,
      QStringLiteral("tdpfe"),  QStringLiteral("tdpfr"),    QStringLiteral("tdpbi"),
      QStringLiteral("tdpdoi"), QStringLiteral("tGeneral"),
  };
  return tablas;
}

}  // namespace Kendrum
