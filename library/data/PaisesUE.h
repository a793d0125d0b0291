#pragma once
// The member states of the European Union by their intra-community codes
// ("EL" for Greece).

#include <QString>

namespace Kendrum::General {

// Whether `codigo` (upper case) is a member state's code.
bool EsPaisUE(const QString& codigo);

}  // namespace Kendrum::General
