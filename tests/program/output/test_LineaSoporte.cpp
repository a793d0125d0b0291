/*
 * Checks how cell text becomes a whole number and how values are laid into a 500-byte line: text
 * is cut to its field, while a number that does not fit throws.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/LineaSoporte.h"

namespace {

TEST(LineaSoporte, NumeroCelda) {
  struct Caso {
    const char* celda;
    int64_t esperado;
  };
  // Halves round away from zero, so 12.5 gives 13 and -12.5 gives -13. The 18-digit case would
  // lose its last digits if it passed through a double.
  const Caso casos[] = {
      {"", 0},
      {"0", 0},
      {"123", 123},
      {"-45", -45},
      {"123456789012345678", 123456789012345678},
      {"12.5", 13},
      {"-12.5", -13},
      {"0.49", 0},
      {"abc", 0},
      {"1e3", 1000},
      {" 7 ", 7},
      {"1 2", 0},
      {"-", 0},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NumeroCelda(QString::fromUtf8(c.celda)), c.esperado) << c.celda;
}

TEST(LineaSoporte, FieldsLandAtTheirPlacesInALineOfBlanks) {
  // The two bytes past the 500 stay '#', which shows that nothing is written beyond the line.
  QByteArray linea(502, '#');
  LineaSoporte l(linea.data());
  l.ImporteConSigno(CampoDeclarado(u"PFE_IC"), -7, '0');
  l.Texto(CampoDeclarado(u"CDTL"), u"EXTRA");
  l.Texto(CampoDeclarado(u"NOMBRE"), u"MUÑOZ €");
  QByteArray esperada(500, ' ');
  esperada.replace(452, 13, "N000000000007");
  esperada[98] = 'E';
  // One byte per character, as in Windows-1252: Ñ is D1 and € is 80.
  esperada.replace(35, 7, "MU\xD1OZ \x80");
  esperada.append("##");
  EXPECT_EQ(linea, esperada);
}

TEST(LineaSoporte, AFieldThatDoesNotFitNamesItselfAndItsValue) {
  QByteArray linea(500, ' ');
  LineaSoporte l(linea.data());
  try {
    l.Numero(CampoDeclarado(u"PBI_PAD"), -12);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
    EXPECT_EQ(f.Descripcion(),
              QStringLiteral("El valor «-12» no cabe en el campo PBI_PAD, de 3 caracteres."));
  }
}

}  // namespace
