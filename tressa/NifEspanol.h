#pragma once

#include <QStringView>

namespace Tressa {

// Spanish tax identification number (NIF), by the public rules:
//   - DNI: 8 digits and the letter "TRWAGMYFPDXBNJZSQVHLCKE"[number mod 23];
//   - NIE: X, Y or Z (read as 0, 1, 2 before the 7 digits) and the DNI letter;
//   - K, L, M (persons without DNI or NIE): letter, 7 digits and the DNI
//     letter of those 7 digits;
//   - entities: A B C D E F G H J N P Q R S U V W, 7 digits and a control
//     character: with s = digits in even places + digit sums of the doubled
//     digits in odd places, the control digit is (10 - s mod 10) mod 10 and the
//     control letter "JABCDEFGHI"[that digit]. A, B, E, H take the digit;
//     N, P, Q, R, S, W the letter; C, D, F, G, J, U, V either. A number whose
//     digits 2 and 3 are "00" (a non-resident entity) takes the letter
//     whatever its entity letter: A, B, E and H then take either.
// White space before and after the number is ignored, and a blank or empty text
// passes: callers check presence themselves. Letters count in capitals only,
// as the number is written in a record. With `sinLetra` a DNI may also be
// written as its 8 digits alone.
bool EsNifEspanolValido(QStringView nif, bool sinLetra);

}  // namespace Tressa
