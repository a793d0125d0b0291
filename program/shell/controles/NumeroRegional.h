#pragma once
// Numbers as the boxes show them: with the user's regional decimal point and
// digit grouping (1.234,5 on a Spanish system, 1,234.5 on an English one).

#include <QString>

#include <cstdint>
#include <optional>

// A number written with a display format of the kind the boxes use
// ("#,###,###,###,##0.00", "##,###,##0", "#0", "####"): "," in the whole part
// groups the digits by thousands, each "0" before the point is a digit always
// written, each "0" after it a decimal always written and each "#" after it a
// decimal written unless it is a trailing zero. Rounded half away from zero.
QString FormatoNumero(double numero, const QString& formato);

// Reads a number written in the regional form; group separators are accepted
// anywhere. Nothing when the text is no number.
std::optional<double> LeerNumeroRegional(const QString& texto);

// The same for a whole number, every digit kept (a double keeps only 15):
// the whole part of `formato` decides the grouping and the least digits.
QString FormatoEntero(int64_t numero, const QString& formato);

// Reads a whole number written in the regional form, group separators
// anywhere. Nothing when the text is no whole number or out of range.
std::optional<int64_t> LeerEnteroRegional(const QString& texto);
