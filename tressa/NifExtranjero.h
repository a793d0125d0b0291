#pragma once

#include <QStringView>

namespace Tressa {

// Format of a member state's VAT identification number, the part after the
// two-letter prefix (format only, no check digits). `pais` is that prefix,
// compared in capitals after trimming; Greece answers to EL and to GR, the
// United Kingdom to GB and XI (Northern Ireland), and ES takes a Spanish NIF.
// The number counts with blanks at either end ignored and its letters in
// capitals. A code that is no member state's prefix answers false: such a
// country has no VAT identification number to give, and an empty number
// answers false for every country.
bool EsNifExtranjeroValido(QStringView numero, QStringView pais);

}  // namespace Tressa
