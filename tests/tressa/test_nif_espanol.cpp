// Spanish tax numbers through cMiscelaneos::ValidaNifCif. The valid numbers
// were worked out by hand from the public DNI-letter and entity-control rules.
#include <gtest/gtest.h>

#include "tressa/cMiscelaneos.h"

namespace {

struct CasoNif {
  const char* nif;
  bool sinLetra;
  bool valido;
};

class ValidaNifCif : public testing::TestWithParam<CasoNif> {};

TEST_P(ValidaNifCif, AnswersByThePublicRules) {
  const CasoNif& caso = GetParam();
  Tressa::cMiscelaneos misc;
  EXPECT_EQ(misc.ValidaNifCif(QString::fromUtf8(caso.nif), caso.sinLetra), caso.valido)
      << "\"" << caso.nif << "\" sinLetra=" << caso.sinLetra;
}

INSTANTIATE_TEST_SUITE_P(Tabla, ValidaNifCif,
                         testing::Values(
                             // Empty and blank text pass: callers check presence on their own.
                             CasoNif{"", false, true}, CasoNif{"         ", false, true},
                             // DNI: 8 digits and the letter of number mod 23.
                             CasoNif{"12345678Z", false, true}, CasoNif{"00000000T", false, true},
                             CasoNif{"99999999R", false, true},
                             CasoNif{" 12345678Z  ", false, true},
                             CasoNif{"12345678A", false, false}, CasoNif{"12345678z", false, false},
                             CasoNif{"12 45678Z", false, false}, CasoNif{"1234567Z", false, false},
                             CasoNif{"012345678Z", false, false},
                             CasoNif{"123456789", false, false}, CasoNif{"ABCDEFGHI", false, false},
                             // Without its letter only when asked for, and only 8 digits.
                             CasoNif{"12345678", false, false}, CasoNif{"12345678", true, true},
                             CasoNif{"12345678Z", true, true}, CasoNif{"12345678A", true, false},
                             CasoNif{"1234567", true, false}, CasoNif{"X1234567", true, false},
                             // NIE: X, Y, Z read as 0, 1, 2.
                             CasoNif{"X1234567L", false, true}, CasoNif{"Y1234567X", false, true},
                             CasoNif{"Z1234567R", false, true}, CasoNif{"X1234567X", false, false},
                             CasoNif{"Y1234567L", false, false}, CasoNif{"x1234567L", false, false},
                             CasoNif{"X123456L", false, false}, CasoNif{"X12345A7L", false, false},
                             // K, L, M: the DNI letter of the 7 digits.
                             CasoNif{"K1234567L", false, true}, CasoNif{"L1234567L", false, true},
                             CasoNif{"M1234567L", false, true}, CasoNif{"K1234567D", false, false},
                             CasoNif{"M12345674", false, false},
                             // Entities that take the control digit.
                             CasoNif{"A58818501", false, true}, CasoNif{"B12345674", false, true},
                             CasoNif{"E28000008", false, true}, CasoNif{"H00000000", false, true},
                             CasoNif{"A58818502", false, false}, CasoNif{"A5881850A", false, false},
                             CasoNif{"B1234567D", false, false},
                             // Non-resident entities (digits 2 and 3 "00") take the letter,
                             // whatever their entity letter.
                             CasoNif{"A0012345E", false, true}, CasoNif{"B0012345E", false, true},
                             CasoNif{"E0012345E", false, true}, CasoNif{"H0012345E", false, true},
                             CasoNif{"A00123455", false, true}, CasoNif{"A0012345D", false, false},
                             CasoNif{"B00123454", false, false}, CasoNif{"P0012345E", false, true},
                             CasoNif{"C0012345E", false, true},
                             // A zero in only one of those places keeps the entity's own rule.
                             CasoNif{"A0112345D", false, false}, CasoNif{"A01123454", false, true},
                             CasoNif{"B1012345C", false, false},
                             // Entities that take the control letter.
                             CasoNif{"P1234567D", false, true}, CasoNif{"Q2800000H", false, true},
                             CasoNif{"S0000000J", false, true}, CasoNif{"N7654321D", false, true},
                             CasoNif{"R4900000C", false, true}, CasoNif{"W0812345G", false, true},
                             CasoNif{"P12345674", false, false}, CasoNif{"Q1234567E", false, false},
                             CasoNif{"S00000000", false, false}, CasoNif{"N76543214", false, false},
                             CasoNif{"R49000003", false, false}, CasoNif{"W08123457", false, false},
                             // Entities that take either.
                             CasoNif{"C1234567D", false, true}, CasoNif{"C12345674", false, true},
                             CasoNif{"D5881850A", false, true}, CasoNif{"F58818501", false, true},
                             CasoNif{"G0812345G", false, true}, CasoNif{"J08123457", false, true},
                             CasoNif{"U2800000H", false, true}, CasoNif{"V28000008", false, true},
                             CasoNif{"C1234567E", false, false}, CasoNif{"V12345675", false, false},
                             // Letters that start no tax number.
                             CasoNif{"I1234567D", false, false}, CasoNif{"O12345674", false, false},
                             CasoNif{"T1234567D", false, false},
                             CasoNif{"a58818501", false, false}));

}  // namespace
