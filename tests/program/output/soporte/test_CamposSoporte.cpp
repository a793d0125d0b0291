/*
 * Checks the small formatting functions that turn numbers, amounts, text, periods and submission
 * modes into the characters of a submission file's fields. Each test calls one pure function with
 * literal values, most of them at an edge: halves, signs, values wider than the field, empty text.
 * The tests share no state and run in any order. Only Redondear is expected to end in a fault.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/soporte/CamposSoporte.h"

using namespace CamposSoporte;
using Kendrum::Valor;

namespace {

// The width is a minimum that counts digits only: -12 at width 4 gives -0012, five characters.
// Rounding comes before padding, so 1234.9999999 becomes 1235 and then 001235.
TEST(CamposSoporte, FormatoNumeroRoundsHalvesAwayFromZeroAndNeverShortens) {
  struct Caso {
    double valor;
    int16_t ancho;
    const char* esperado;
  };
  const Caso casos[] = {
      {0, 8, "00000000"},
      {123456789, 4, "123456789"},
      {1234.9999999, 6, "001235"},
      {2.5, 3, "003"},  // the library's zero-fill would give 002
      {3.5, 3, "004"},
      {-2.5, 3, "-003"},
      {-12, 4, "-0012"},
      {0.49, 1, "0"},
      {999999999999999999.0, 18, "1000000000000000000"},
      {5, 0, "5"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(FormatoNumero(c.valor, c.ancho, u'0'), QString::fromUtf8(c.esperado))
        << c.valor << " width " << c.ancho;
  EXPECT_EQ(FormatoNumero(7, 3, u' '), QStringLiteral("  7"));
  // 1e20 is beyond a 64-bit integer and still comes out digit for digit, unlike in Redondear,
  // which faults.
  EXPECT_EQ(FormatoNumero(1e20, 3, u'0'), QStringLiteral("100000000000000000000"));
}

// The amount is rounded before its sign is dropped: -0.5 goes to -1 and is written 01.
TEST(CamposSoporte, FormatoImporteNeverCarriesASign) {
  EXPECT_EQ(FormatoImporte(-1500, 13, u'0'), QStringLiteral("0000000001500"));
  EXPECT_EQ(FormatoImporte(123456, 13, u'0'), QStringLiteral("0000000123456"));
  EXPECT_EQ(FormatoImporte(-0.5, 2, u'0'), QStringLiteral("01"));
}

TEST(CamposSoporte, FormatoTextoPadsAndCutsTheCallersText) {
  QString abc = QStringLiteral("ABC");
  EXPECT_EQ(FormatoTexto(abc, 5, u' '), QStringLiteral("ABC  "));
  QString exacto = QStringLiteral("ABCDE");
  EXPECT_EQ(FormatoTexto(exacto, 5, u' '), QStringLiteral("ABCDE"));
  QString vacio;
  EXPECT_EQ(FormatoTexto(vacio, 3, u'0'), QStringLiteral("000"));
  QString blancos = QStringLiteral("  X");
  EXPECT_EQ(FormatoTexto(blancos, 4, u' '), QStringLiteral("  X "));
  QString largo(45, u'N');
  largo[44] = u'Z';
  EXPECT_EQ(FormatoTexto(largo, 40, u' '), QString(40, u'N'));
  // The cut reaches the caller's own string: the 45 characters passed in are 40 afterwards.
  EXPECT_EQ(largo, QString(40, u'N'));
}

TEST(CamposSoporte, SignoImporte) {
  EXPECT_EQ(SignoImporte(0, 0), QString());
  EXPECT_EQ(SignoImporte(12.5, 0), QString());
  EXPECT_EQ(SignoImporte(-0.01, 0), QStringLiteral("N"));
  EXPECT_EQ(SignoImporte(-3, 1), QStringLiteral("-"));
  EXPECT_EQ(SignoImporte(3, 1), QString());
}

// With 2 as second argument only months 3, 6, 9 and 12 have a code, and month 5 gives an empty
// value. With 1 or 0 the month itself comes back as a number.
TEST(CamposSoporte, CodigoTrimestre) {
  EXPECT_EQ(CodigoTrimestre(3, 2), Valor(QStringLiteral("1T")));
  EXPECT_EQ(CodigoTrimestre(6, 2), Valor(QStringLiteral("2T")));
  EXPECT_EQ(CodigoTrimestre(9, 2), Valor(QStringLiteral("3T")));
  EXPECT_EQ(CodigoTrimestre(12, 2), Valor(QStringLiteral("4T")));
  EXPECT_TRUE(CodigoTrimestre(5, 2).EsVacio());
  const Valor mensual = CodigoTrimestre(12, 1);
  EXPECT_TRUE(mensual.EsNumero());
  EXPECT_EQ(mensual.Entero32(), 12);
  EXPECT_EQ(CodigoTrimestre(5, 0).Entero32(), 5);
}

TEST(CamposSoporte, LetraSoporte) {
  EXPECT_EQ(LetraSoporte(0), QStringLiteral("T"));
  EXPECT_EQ(LetraSoporte(1), QStringLiteral("D"));
  EXPECT_EQ(LetraSoporte(2), QStringLiteral("C"));
  EXPECT_EQ(LetraSoporte(3), QString());
  EXPECT_EQ(LetraSoporte(-1), QString());
}

// Only a leading N or n starts a conversion. It skips blanks and stops at the first other
// character, so N12X34 gives -12; without the N the text returns untouched, blanks included.
TEST(CamposSoporte, ImporteConSigno) {
  struct Caso {
    const char* importe;
    const char* esperado;
  };
  const Caso casos[] = {
      {"", "0"},
      {"N000000000150", "-150"},
      {"n000000000150", "-150"},
      {"N0000000012345", "-12345"},
      {"N00 0001 2", "-12"},
      {"N12X34", "-12"},
      {"NX12", "-0"},
      {" 0000000012345", " 0000000012345"},
      {"0000000000150", "0000000000150"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ImporteConSigno(QString::fromUtf8(c.importe)), QString::fromUtf8(c.esperado))
        << c.importe;
}

TEST(CamposSoporte, RedondearBeyond64BitsIsAnOverflow) {
  EXPECT_EQ(Redondear(-2.5), -3);
  // A double still holds the half exactly at this size, so the sum is a true half and goes up.
  EXPECT_EQ(Redondear(1e15 + 0.5), 1000000000000001);
  try {
    Redondear(1e19);
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDesbordamiento);
  }
}

}  // namespace
