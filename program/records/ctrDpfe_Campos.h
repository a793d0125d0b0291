#pragma once
// The boxes of the issued-invoice panel (ctrDpfe) bound to objDpfe(), as
// tables: each box's name, the field it edits and, for the numeric boxes,
// the digits it takes and how it shows its number.

#include <QString>

#include <cmath>
#include <cstdint>

#include "program/records/cDpfe.h"

namespace CamposDpfe {

struct Numerico {
  const char* caja;
  int enteros;
  int decimales;
  bool negativos;
  const char* formato;
  double (*leer)(const cDpfe&);
  void (*escribir)(cDpfe&, double);
};

inline constexpr const char* kImporte = "#,###,###,###,##0.00";

// The boxes only take what fits their field, so the whole numbers convert
// without overflow.
inline constexpr Numerico kNumericos[] = {
    {"cnuNOFAC", 8, 0, false, "##,###,##0", [](const cDpfe& d) { return double(d.NOFAC); },
     [](cDpfe& d, double v) { d.NOFAC = static_cast<int32_t>(std::lround(v)); }},
    {"cnuNOREG", 2, 0, false, "#0", [](const cDpfe& d) { return double(d.NOREG); },
     [](cDpfe& d, double v) { d.NOREG = static_cast<int16_t>(std::lround(v)); }},
    {"cnuTRE", 3, 2, false, kImporte, [](const cDpfe& d) { return double(d.TRE()); },
     [](cDpfe& d, double v) { d.setTRE(static_cast<float>(v)); }},
    {"cnuCRE", 11, 2, true, kImporte, [](const cDpfe& d) { return d.CRE(); },
     [](cDpfe& d, double v) { d.setCRE(v); }},
    {"cnuImpPerPorTransInm", 13, 2, false, kImporte, [](const cDpfe& d) { return d.IPPTDI(); },
     [](cDpfe& d, double v) { d.setIPPTDI(v); }},
    {"cnuImpPerMet", 13, 2, false, kImporte, [](const cDpfe& d) { return d.IPM(); },
     [](cDpfe& d, double v) { d.setIPM(v); }},
    {"cnuEjerMet", 4, 0, true, "####", [](const cDpfe& d) { return double(d.EJERMET); },
     [](cDpfe& d, double v) { d.EJERMET = static_cast<int32_t>(std::lround(v)); }},
    {"cnuIC", 10, 2, true, kImporte, [](const cDpfe& d) { return d.IC(); },
     [](cDpfe& d, double v) { d.setIC(v); }},
};

struct Texto {
  const char* caja;
  QString cDpfe::*campo;
};

inline constexpr Texto kTextos[] = {
    {"txtIIA", &cDpfe::IIA},
    {"txtIFR", &cDpfe::IFR},
    {"txtRefCat", &cDpfe::REFCAT},
    {"txtMC_CC", &cDpfe::MC_CC},
};

// Two numbers as the model holds them: in whole hundredths, so that a value
// shown again unchanged (0,29, held as 28.999999999999996 hundredths) is
// the same value.
inline bool MismoValor(double a, double b) {
  return std::llround(a * 100) == std::llround(b * 100);
}

}  // namespace CamposDpfe
