/*
 * Checks the class that writes fields straight into the bytes of a 500-character record, and the
 * reading of a store cell as a whole number. A LineaSoporte is built over a buffer owned by the
 * caller, fields are found by name with CampoDeclarado, and each write goes to that field's place.
 * The buffers start full of # signs so that untouched or overrun bytes show. A number that does
 * not fit is a fault naming field and value.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/soporte/LineaSoporte.h"

namespace {

// Decimals round with halves away from zero, and text that is not a number as a whole reads as 0,
// as 1 2 does. The 18-digit case must come back exact, which a conversion through double could not
// give.
TEST(LineaSoporte, NumeroCelda) {
  struct Caso {
    const char* celda;
    int64_t esperado;
  };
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
  // Two bytes more than a record: they must still be # at the end, which shows that nothing is
  // written past 500.
  QByteArray linea(502, '#');
  LineaSoporte l(linea.data());
  l.ImporteConSigno(CampoDeclarado(u"PFE_IC"), -7, '0');
  l.Texto(CampoDeclarado(u"CDTL"), u"EXTRA");
  l.Texto(CampoDeclarado(u"NOMBRE"), u"MUÑOZ €");
  QByteArray esperada(500, ' ');
  // Offsets here count from 0, so 452 is position 453. EXTRA is cut to its first letter because
  // CDTL is one character wide.
  esperada.replace(452, 13, "N000000000007");
  esperada[98] = 'E';
  esperada.replace(35, 7, "MU\xD1OZ \x80");
  esperada.append("##");
  EXPECT_EQ(linea, esperada);
}

TEST(LineaSoporte, ACellIsWrittenAsTheNumberItReadsAs) {
  struct Caso {
    const char* celda;
    const char* numero;  // PBI_PAD, 3 characters
    const char* signo;   // PFE_IC, 13 characters, "0" for the sign of zero and above
  };
  const Caso casos[] = {
      {"", "000", "0000000000000"},
      {"7", "007", "0000000000007"},
      {"123", "123", "0000000000123"},
      {"0007", "007", "0000000000007"},
      {"12.5", "013", "0000000000013"},
      {" 7 ", "007", "0000000000007"},
      {"abc", "000", "0000000000000"},
      {"1e2", "100", "0000000000100"},
      {"000000000000000042", "042", "0000000000042"},
  };
  const CampoSoporte pad = CampoDeclarado(u"PBI_PAD");
  const CampoSoporte ic = CampoDeclarado(u"PFE_IC");
  // Each cell is written twice, as text and as the number NumeroCelda reads from it, and the two
  // whole records must match.
  for (const Caso& c : casos) {
    const QString celda = QString::fromUtf8(c.celda);
    QByteArray deCelda(500, '#');
    QByteArray deNumero(500, '#');
    LineaSoporte a(deCelda.data());
    LineaSoporte b(deNumero.data());
    a.Numero(pad, celda);
    a.ImporteConSigno(ic, celda, '0');
    b.Numero(pad, NumeroCelda(celda));
    b.ImporteConSigno(ic, NumeroCelda(celda), '0');
    EXPECT_EQ(deCelda.mid(pad.lugar.posicion - 1, 3), QByteArray(c.numero)) << c.celda;
    EXPECT_EQ(deCelda.mid(ic.lugar.posicion - 1, 13), QByteArray(c.signo)) << c.celda;
    EXPECT_EQ(deCelda, deNumero) << c.celda;
  }
  // Negative cells are tried apart, on the amount field only, since its sign takes the first of
  // the 13 characters.
  QByteArray negativa(500, ' ');
  LineaSoporte(negativa.data()).ImporteConSigno(ic, QStringLiteral("-5"), '0');
  EXPECT_EQ(negativa.mid(ic.lugar.posicion - 1, 13), QByteArray("N000000000005"));
}

TEST(LineaSoporte, ACellThatDoesNotFitNamesTheFieldAndTheNumber) {
  QByteArray linea(500, ' ');
  LineaSoporte l(linea.data());
  try {
    l.Numero(CampoDeclarado(u"PBI_PAD"), QStringLiteral("1234"));
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Descripcion(),
              QStringLiteral("El valor «1234» no cabe en el campo PBI_PAD, de 3 caracteres."));
  }
}

TEST(LineaSoporte, AFieldThatDoesNotFitNamesItselfAndItsValue) {
  QByteArray linea(500, ' ');
  LineaSoporte l(linea.data());
  try {
    // -12 is itself three characters long and still does not fit this three-character field. The
    // message quotes the plain number, without fill.
    l.Numero(CampoDeclarado(u"PBI_PAD"), -12);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
    EXPECT_EQ(f.Descripcion(),
              QStringLiteral("El valor «-12» no cabe en el campo PBI_PAD, de 3 caracteres."));
  }
}

}  // namespace
