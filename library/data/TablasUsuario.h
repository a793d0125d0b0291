#pragma once
// The tables every user database holds: a file without one of them is not a
// user database the program can work with.

#include <QStringList>

namespace Kendrum {

inline const QStringList& TablasUsuario() {
  static const QStringList tablas = {
      QStringLiteral("TDeclarante"), QStringLiteral("TDeclaraciones"),
      QStringLiteral("tOperadores"), QStringLiteral("tdpfe"),
      QStringLiteral("tdpfr"),       QStringLiteral("tdpbi"),
      QStringLiteral("tdpdoi"),      QStringLiteral("tGeneral"),
  };
  return tablas;
}

}  // namespace Kendrum
