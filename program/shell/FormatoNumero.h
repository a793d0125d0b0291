#pragma once

#include <QString>

// A number written with a display format of the kind the boxes use
// ("#,###,###,###,##0.00", "##,###,##0", "#0", "####"): "," in the whole part
// groups the digits, each "0" before the point is a digit always written,
// each "0" after it a decimal always written and each "#" after it a decimal
// written when it is not a trailing zero. Separators are the user's regional
// ones.
QString FormatoNumero(double numero, const QString& formato);
