// Member-state VAT number formats through cMiscelaneos::ValidarNIFExtranjero.
#include <gtest/gtest.h>

#include "tressa/cMiscelaneos.h"

namespace {

// Runs a table of country code, number and expected answer through ValidarNIFExtranjero, with a
// new cMiscelaneos for each row so that no row depends on another. For most countries the rows
// pair accepted lengths or letter positions with near misses, such as one digit too few or too
// many. The last rows cover blanks, capitals, empty input and codes that name no member state.
struct CasoExtranjero {
  const char* pais;
  // The number comes without its country prefix: Austria's row holds "U12345678", not
  // "ATU12345678".
  const char* numero;
  bool valido;
};

// A new format needs only new rows in the table below; the test body stays the same for every
// country.
class ValidarNIFExtranjero : public testing::TestWithParam<CasoExtranjero> {};

TEST_P(ValidarNIFExtranjero, AnswersByTheCountryFormat) {
  const CasoExtranjero& caso = GetParam();
  Tressa::cMiscelaneos misc;
  // The number goes first and the country second, the reverse of the order in the struct. Both are
  // QString, so a swap would still compile. The conversion from UTF-8 matters for the rows whose
  // country code goes beyond ASCII.
  EXPECT_EQ(misc.ValidarNIFExtranjero(QString::fromUtf8(caso.numero), QString::fromUtf8(caso.pais)),
            caso.valido)
      << caso.pais << " \"" << caso.numero << "\"";
}

// Most rows fix the shape alone: "123456789" passes for DE because it has nine digits. Spain also
// checks the control letter, so "12345678A" fails where "12345678Z" passes. Romania is tried at
// both ends of its range, 2 and 10 digits accepted, 1 and 11 refused. Ireland takes a digit, a
// letter or a plus sign in second place, but not a minus. Greece answers to both EL and GR. In the
// case mapping rows, dotless i plus t becomes IT and its 11 digits pass, while sharp s plus e
// becomes SSE, which is no country code.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ValidarNIFExtranjero,
    testing::Values(
        CasoExtranjero{"AT", "U12345678", true}, CasoExtranjero{"AT", "12345678", false},
        CasoExtranjero{"AT", "U1234567", false}, CasoExtranjero{"BE", "0123456789", true},
        CasoExtranjero{"BE", "123456789", false}, CasoExtranjero{"BG", "123456789", true},
        CasoExtranjero{"BG", "1234567890", true}, CasoExtranjero{"BG", "12345678", false},
        CasoExtranjero{"CY", "12345678L", true}, CasoExtranjero{"CY", "123456789", false},
        CasoExtranjero{"CZ", "12345678", true}, CasoExtranjero{"CZ", "123456789", true},
        CasoExtranjero{"CZ", "1234567890", true}, CasoExtranjero{"CZ", "1234567", false},
        CasoExtranjero{"CZ", "12345678901", false}, CasoExtranjero{"DE", "123456789", true},
        CasoExtranjero{"DE", "12345678", false}, CasoExtranjero{"DE", "12345678A", false},
        CasoExtranjero{"DK", "12345678", true}, CasoExtranjero{"DK", "123456789", false},
        CasoExtranjero{"EE", "123456789", true}, CasoExtranjero{"EE", "12345678", false},
        CasoExtranjero{"EL", "123456789", true}, CasoExtranjero{"GR", "123456789", true},
        CasoExtranjero{"EL", "1234567890", false}, CasoExtranjero{"FI", "12345678", true},
        CasoExtranjero{"FI", "1234567", false}, CasoExtranjero{"FR", "12345678901", true},
        CasoExtranjero{"FR", "AB123456789", true}, CasoExtranjero{"FR", "1A123456789", true},
        CasoExtranjero{"FR", "123456789", false}, CasoExtranjero{"FR", "AB12345678A", false},
        CasoExtranjero{"GB", "123456789", true}, CasoExtranjero{"GB", "123456789012", true},
        CasoExtranjero{"GB", "GD123", true}, CasoExtranjero{"GB", "HA123", true},
        CasoExtranjero{"GB", "XX123", false}, CasoExtranjero{"GB", "1234567890", false},
        CasoExtranjero{"XI", "123456789", true}, CasoExtranjero{"HR", "12345678901", true},
        CasoExtranjero{"HR", "1234567890", false}, CasoExtranjero{"HU", "12345678", true},
        CasoExtranjero{"HU", "123456789", false}, CasoExtranjero{"IE", "1234567T", true},
        CasoExtranjero{"IE", "1234567FA", true}, CasoExtranjero{"IE", "1A23456T", true},
        CasoExtranjero{"IE", "1+23456T", true}, CasoExtranjero{"IE", "12345678", false},
        CasoExtranjero{"IE", "1-23456T", false}, CasoExtranjero{"IT", "12345678901", true},
        CasoExtranjero{"IT", "1234567890", false}, CasoExtranjero{"LT", "123456789", true},
        CasoExtranjero{"LT", "123456789012", true}, CasoExtranjero{"LT", "1234567890", false},
        CasoExtranjero{"LU", "12345678", true}, CasoExtranjero{"LU", "123456789", false},
        CasoExtranjero{"LV", "12345678901", true}, CasoExtranjero{"LV", "123456789", false},
        CasoExtranjero{"MT", "12345678", true}, CasoExtranjero{"MT", "1234567", false},
        CasoExtranjero{"NL", "123456789B01", true}, CasoExtranjero{"NL", "123456789A01", false},
        CasoExtranjero{"NL", "123456789", false}, CasoExtranjero{"PL", "1234567890", true},
        CasoExtranjero{"PL", "123456789", false}, CasoExtranjero{"PT", "123456789", true},
        CasoExtranjero{"PT", "12345678", false}, CasoExtranjero{"RO", "12", true},
        CasoExtranjero{"RO", "123456", true}, CasoExtranjero{"RO", "1234567890", true},
        CasoExtranjero{"RO", "1", false}, CasoExtranjero{"RO", "12345678901", false},
        CasoExtranjero{"SE", "123456789001", true}, CasoExtranjero{"SE", "1234567890", false},
        CasoExtranjero{"SI", "12345678", true}, CasoExtranjero{"SI", "123456789", false},
        CasoExtranjero{"SK", "1234567890", true}, CasoExtranjero{"SK", "123456789", false},
        // Spain: the Spanish tax number.
        CasoExtranjero{"ES", "A58818501", true}, CasoExtranjero{"ES", "12345678Z", true},
        CasoExtranjero{"ES", "12345678A", false},
        // Blanks around the number or the code do not count; the code is
        // read in capitals, the number's letters count in capitals only.
        CasoExtranjero{"DE", " 123456789  ", true}, CasoExtranjero{" de", "123456789", true},
        CasoExtranjero{"AT", "u12345678", false}, CasoExtranjero{"DE", "123 56789", false},
        CasoExtranjero{"fR", "12345678901", true},
        // Beyond ASCII the code takes the full case mapping: a dotless i is
        // an I in capitals.
        CasoExtranjero{"\u0131t", "12345678901", true},
        CasoExtranjero{"\u00dfe", "123456789", false},
        // No number, or no member state: nothing valid to give.
        CasoExtranjero{"DE", "", false}, CasoExtranjero{"DE", "   ", false},
        CasoExtranjero{"ES", "", false}, CasoExtranjero{"US", "123456789", false},
        CasoExtranjero{"", "123456789", false}));

}  // namespace
