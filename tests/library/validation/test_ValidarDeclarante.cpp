/*
 * Checks the faults reported for a declarant record by overwriting parts of a prepared
 * 500-character line and comparing the outcome with an expected list. Validar splits the line,
 * runs the validator with fixed limits and passes its fault matrix to Fallos, which turns it into
 * pairs of code and text. The lists are compared in order, so a row pins the sequence of the
 * faults too. A second test covers lines of the wrong length, where one fault replaces all the
 * others.
 */
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/validation/FormatoRegistro.h"
#include "library/validation/ValidarDeclarante.h"
#include "tests/library/validation/ImprimirValor.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;

namespace {

using Lista = std::vector<std::pair<int, QString>>;
using Cambios = std::vector<std::pair<int, const char*>>;  // (position, text)

// A column holds one fault, with its code in row 0 and its text in row 1. An empty cell at (0, 0)
// means no faults; testing for 0 would not do, because 0 is a real code, given for the tax number
// 12345678A.
Lista Fallos(const Matriz& errores) {
  Lista lista;
  if (errores(0, 0).EsVacio()) return lista;
  for (int k = 0; k <= errores.UBound(2); ++k)
    lista.emplace_back(errores(0, k).Entero32(), errores(1, k).Texto());
  return lista;
}

// The limits are the record length, then the highest and the lowest year, both inclusive: 2009 and
// 2017 pass, while 2008 and 2018 give fault 10.
Lista Validar(const QString& linea) {
  return Fallos(
      ValidarRegistroDeclarante(DesglosarRegistroDeclarante(linea), 500, 2017, 2009, linea));
}

TEST(ValidarDeclarante, Fields) {
  struct Caso {
    const char* que;
    Cambios cambios;
    Lista fallos;
  };
  // Positions count from 1, so {5, "2008"} overwrites characters 5 to 8. For the previous number,
  // sequence 9901 with a number ending in 0098 passes, as 99 is above 98, while 0101 with one
  // ending in 0001 gives fault 86, as 01 is not above 01.
  const Caso casos[] = {
      {"correct record", {}, {}},
      {"quarter period", {{136, "2T"}}, {}},
      {"model", {{2, "719"}}, {{74, "719"}}},
      {"blank year", {{5, "    "}}, {}},
      {"year below", {{5, "2008"}}, {{10, "2008"}}},
      {"year above", {{5, "2018"}}, {{10, "2018"}}},
      {"lowest year", {{5, "2009"}}, {}},
      {"highest year", {{5, "2017"}}, {}},
      {"year with a letter", {{5, "20A4"}}, {{43, "20A4"}}},
      {"year with a blank", {{5, "201 "}}, {{43, "201 "}}},
      {"invalid tax number", {{9, "12345678A"}}, {{0, "12345678A"}}},
      {"blank tax number", {{9, "         "}}, {{75, ""}}},
      {"blank name", {{18, "                    "}}, {{1, ""}}},
      {"no support type", {{58, " "}}, {}},
      {"support type", {{58, "X"}}, {{71, "X"}}},
      {"telephone", {{59, "94A000000"}}, {{77, "94A000000"}}},
      {"blank telephone", {{59, "         "}}, {{77, ""}}},
      {"return model", {{108, "719"}}, {{74, "719"}}},
      {"blank return year", {{111, "    "}}, {{43, "    "}}},
      {"return year above", {{111, "2018"}}, {{10, "2018"}}},
      {"return period", {{115, "1T"}}, {{69, "1T"}}},
      {"return sequence", {{117, "0A01"}}, {{78, "0A01"}}},
      {"sequence 100", {{117, "0100"}}, {{79, "0100"}}},
      {"complementary key", {{121, "X"}}, {{80, "X"}}},
      {"substitutive key", {{122, "C"}}, {{81, "C"}}},
      {"complementary without previous", {{121, "C"}}, {{83, "0000000000000"}}},
      {"substitutive without previous", {{122, "S"}}, {{83, "0000000000000"}}},
      {"previous number with a letter", {{123, "71820140100A1"}}, {{82, "71820140100A1"}}},
      {"previous 099 passes", {{117, "9901"}, {121, "C"}, {123, "7182014010098"}}, {}},
      {"previous above 99",
       {{117, "9901"}, {121, "C"}, {123, "7182014010100"}},
       {{84, "7182014010100"}}},
      {"previous equal to the return",
       {{117, "0101"}, {122, "S"}, {123, "7182014010001"}},
       {{86, "No Decl: 01 - No Decl Ant: 01"}}},
      {"previous of another year",
       {{121, "C"}, {123, "7182013010005"}},
       {{85, "Decl: 718201301 -  DeclAnt :  718201401"}, {86, "No Decl: 00 - No Decl Ant: 05"}}},
      {"period", {{136, "13"}}, {{69, "13"}}},
      {"monthly period without zero", {{136, "1 "}}, {{69, "1"}}},
      {"record count", {{138, "00000000A"}}, {{48, "00000000A"}}},
      {"base with a minus sign", {{147, "-"}}, {{71, "&00000000000100000"}}},
      {"negative base with a blank digit",
       {{147, "N0000000000010000 "}},
       {{60, "0000000000010000 "}}},
      {"tax total sign", {{165, "X"}}, {{88, "X00000000000021000"}}},
      {"tax total digits", {{165, " 0000000000002100A"}}, {{61, "0000000000002100A"}}},
      {"invoice total sign", {{183, "0"}}, {{62, "000000000000121000"}}},
      {"invoice total digits", {{183, "N00000000 00121000"}}, {{62, "00000000 00121000"}}},
      {"filler", {{250, "X"}}, {{98, "X"}}},
      {"filler with N first", {{201, "N1"}}, {{98, "-1"}}},
      {"second filler", {{400, " ABC"}}, {{98, "ABC"}}},
      {"invalid representative", {{391, "11111111A"}}, {{12, "11111111A"}}},
      {"valid representative", {{391, "87654321X"}}, {}},
      {"stamp is not read", {{498, "XYZ"}}, {}},
      {"faults in element order",
       {{5, "2008"}, {18, "                    "}, {300, "X"}},
       {{10, "2008"}, {1, ""}, {98, "X"}}},
  };
  for (const Caso& c : casos) {
    // The line is built anew for each row, so changes do not carry over.
    Prueba::Linea linea = Prueba::Declarante();
    for (const auto& [posicion, texto] : c.cambios) linea.En(posicion, texto);
    EXPECT_EQ(Validar(linea), c.fallos) << c.que;
  }
}

TEST(ValidarDeclarante, WrongLengthEndsTheChecks) {
  const QString correcta = Prueba::Declarante().En(18, "    ");  // a fault that is not reported
  // One character short, one surplus blank and no text at all each give code 67 alone.
  for (const QString& linea : {correcta.left(499), correcta + u' ', QString()})
    EXPECT_EQ(Validar(linea), (Lista{{67, ""}})) << linea.size();
}

}  // namespace
