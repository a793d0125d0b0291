#pragma once
// The binding table of the issued-invoice panel (ctrDpfe): each box the user
// types in, with the field of objDpfe() it edits, its kind and its rules
// (Vinculo).

#include <cmath>
#include <cstdint>

#include "program/records/cDpfe.h"
#include "program/shell/controles/Vinculo.h"

namespace CamposDpfe {

using Vinculo::Numero;
inline constexpr const char* kImporte = "#,###,###,###,##0.00";

// The numeric boxes only take what fits their field, so the whole numbers
// convert without overflow. Amounts are the same value when their
// hundredths are.
inline constexpr Vinculo::Campo<cDpfe> kCampos[] = {
    {"cnuNOFAC",
     Numero<cDpfe>{[](const cDpfe& d) { return double(d.NOFAC); },
                   [](cDpfe& d, double v) { d.NOFAC = static_cast<int32_t>(std::lround(v)); },
                   {8, 0, false, "##,###,##0"}}},
    {"cnuNOREG",
     Numero<cDpfe>{[](const cDpfe& d) { return double(d.NOREG); },
                   [](cDpfe& d, double v) { d.NOREG = static_cast<int16_t>(std::lround(v)); },
                   {2, 0, false, "#0"}}},
    {"txtIIA", Vinculo::Texto<cDpfe>{&cDpfe::IIA}},
    {"txtIFR", Vinculo::Texto<cDpfe>{&cDpfe::IFR}},
    {"cnuTRE", Numero<cDpfe>{[](const cDpfe& d) { return double(d.TRE()); },
                             [](cDpfe& d, double v) { d.setTRE(static_cast<float>(v)); },
                             {3, 2, false, kImporte}}},
    {"cnuCRE", Numero<cDpfe>{[](const cDpfe& d) { return d.CRE(); },
                             [](cDpfe& d, double v) { d.setCRE(v); },
                             {11, 2, true, kImporte}}},
    {"cnuImpPerPorTransInm", Numero<cDpfe>{[](const cDpfe& d) { return d.IPPTDI(); },
                                           [](cDpfe& d, double v) { d.setIPPTDI(v); },
                                           {13, 2, false, kImporte}}},
    {"txtRefCat", Vinculo::Texto<cDpfe>{&cDpfe::REFCAT}},
    {"cnuImpPerMet", Numero<cDpfe>{[](const cDpfe& d) { return d.IPM(); },
                                   [](cDpfe& d, double v) { d.setIPM(v); },
                                   {13, 2, false, kImporte}}},
    {"cnuEjerMet",
     Numero<cDpfe>{[](const cDpfe& d) { return double(d.EJERMET); },
                   [](cDpfe& d, double v) { d.EJERMET = static_cast<int32_t>(std::lround(v)); },
                   {4, 0, true, "####"}}},
    {"txtFMC", Vinculo::Fecha<cDpfe>{&cDpfe::FMC}},
    {"cnuIC", Numero<cDpfe>{[](const cDpfe& d) { return d.IC(); },
                            [](cDpfe& d, double v) { d.setIC(v); },
                            {10, 2, true, kImporte}}},
    {"txtMC_CC", Vinculo::Texto<cDpfe>{&cDpfe::MC_CC}},
};

}  // namespace CamposDpfe
