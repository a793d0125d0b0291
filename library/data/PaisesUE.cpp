/*
 * Searches a fixed list of 26 codes from start to end; the match is exact, so "fr" and "FR " both
 * give false.
 */
#include "library/data/PaisesUE.h"

#include <array>

namespace Kendrum::General {

bool EsPaisUE(const QString& codigo) {
  static const std::array<const char16_t*, 26> kMiembros = {
      u"AT", u"BE", u"BG", u"DE", u"DK", u"EL", u"FI", u"FR", u"GB", u"IE", u"IT", u"LU", u"NL",
      u"PT", u"RO", u"SE", u"CY", u"CZ", u"EE", u"HU", u"LT", u"LV", u"MT", u"PL", u"SI", u"SK"};
  for (const char16_t* m : kMiembros)
    if (codigo == QStringView(m)) return true;
  return false;
}

}  // namespace Kendrum::General
