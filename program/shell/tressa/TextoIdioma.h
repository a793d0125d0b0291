#pragma once
// The outside library's windows carry their own texts in both languages,
// apart from the program's string table.

#include <QString>

#include <cstdint>

namespace Tressa {

// `castellano` for language 0, `euskera` for any other; both UTF-8.
inline QString Texto(int32_t idioma, const char* castellano, const char* euskera) {
  return QString::fromUtf8(idioma == 0 ? castellano : euskera);
}

}  // namespace Tressa
