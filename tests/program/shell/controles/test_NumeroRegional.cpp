/*
 * Checks that numbers turn into text and back by the rules of the locale in force, first for
 * doubles and then for 64-bit integers. Each test puts a Regional object on the stack before it
 * calls the functions, which take no locale as an argument. Formatting is compared with fixed
 * texts, reading with fixed values or std::nullopt, and one test feeds formatted amounts straight
 * back to the reader.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "program/shell/controles/NumeroRegional.h"
#include "tests/support/program/Regional.h"

namespace {

using Prueba::Regional;

struct CasoFormato {
  double numero;
  const char* formato;
  const char* ingles;
  const char* espanol;
};

// The rows cover rounding as well as separators: 999.995 carries up to 1,000.00, and -0.001 rounds
// to zero and loses its minus sign. A zero under "####" gives empty text, while "#.##" shows 12
// with no decimal separator left behind.
const CasoFormato kFormatos[] = {
    {1234567.5, "#,###,###,###,##0.00", "1,234,567.50", "1.234.567,50"},
    {-1234.567, "#,###,###,###,##0.00", "-1,234.57", "-1.234,57"},
    {0.5, "#,###,###,###,##0.00", "0.50", "0,50"},
    {0, "#,###,###,###,##0.00", "0.00", "0,00"},
    {999.995, "#,###,###,###,##0.00", "1,000.00", "1.000,00"},
    {12, "#,###,###,###,##0", "12", "12"},
    {12345678, "##,###,##0", "12,345,678", "12.345.678"},
    {7, "#0", "7", "7"},
    {2012, "####", "2012", "2012"},
    {0, "####", "", ""},
    {12.5, "#.##", "12.5", "12,5"},
    {12, "#.##", "12", "12"},
    {-0.001, "#,##0.00", "0.00", "0,00"},
};

TEST(FormatoNumero, DisplayFormatsInTheRegionalForm) {
  for (const CasoFormato& caso : kFormatos) {
    {
      // The inner braces destroy the English Regional before the Spanish one is built, so the two
      // never overlap.
      Regional ingles(QLocale(QLocale::English, QLocale::UnitedStates));
      EXPECT_EQ(FormatoNumero(caso.numero, QString::fromUtf8(caso.formato)),
                QString::fromUtf8(caso.ingles))
          << caso.numero << " " << caso.formato;
    }
    Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(FormatoNumero(caso.numero, QString::fromUtf8(caso.formato)),
              QString::fromUtf8(caso.espanol))
        << caso.numero << " " << caso.formato;
  }
}

TEST(LeerNumeroRegional, ReadsWhatTheBoxesShow) {
  {
    Regional ingles(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LeerNumeroRegional(QStringLiteral("1,234,567.50")), 1234567.5);
    EXPECT_EQ(LeerNumeroRegional(QStringLiteral(" -12.5 ")), -12.5);
    EXPECT_EQ(LeerNumeroRegional(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(LeerNumeroRegional(QStringLiteral("12a")), std::nullopt);
  }
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(LeerNumeroRegional(QStringLiteral("1.234.567,50")), 1234567.5);
  EXPECT_EQ(LeerNumeroRegional(QStringLiteral("-1.234,5")), -1234.5);
  EXPECT_EQ(LeerNumeroRegional(QStringLiteral("12,5")), 12.5);
  // The comma is the Spanish decimal separator, and a number can hold only one.
  EXPECT_EQ(LeerNumeroRegional(QStringLiteral("1,2,3")), std::nullopt);
}

TEST(LeerNumeroRegional, EveryFormattedAmountReadsBack) {
  for (const QLocale& regional : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Spanish, QLocale::Spain), QLocale::c()}) {
    Regional uso(regional);
    // Every amount has at most two decimals, so the two-decimal format loses nothing and exact
    // equality can be asked for.
    for (double importe : {0.01, 1.0, 999.99, 1000.0, 123456789.12, -98765.43}) {
      const QString texto = FormatoNumero(importe, QStringLiteral("#,###,###,###,##0.00"));
      ASSERT_EQ(LeerNumeroRegional(texto), importe) << texto.toStdString();
    }
  }
}

// Eighteen digits are more than a double is sure to hold exactly (whole numbers up to 2^53, about
// 9.0e15), so passing through one would alter the last digits.
TEST(FormatoEntero, WholeNumbersKeepEveryDigit) {
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  const struct {
    int64_t numero;
    const char* formato;
    const char* texto;
  } casos[] = {
      {999999999999999999, "##,###,##0", "999.999.999.999.999.999"},
      {123456789012345678, "##,###,##0", "123.456.789.012.345.678"},
      {-1234, "##,###,##0", "-1.234"},
      {0, "##,###,##0", "0"},
      {7, "#0", "7"},
      {0, "####", ""},
      {2012, "####", "2012"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(FormatoEntero(caso.numero, QString::fromUtf8(caso.formato)),
              QString::fromUtf8(caso.texto))
        << caso.numero;
}

TEST(LeerEnteroRegional, ReadsEighteenDigitsExactly) {
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral("999.999.999.999.999.999")), 999999999999999999);
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral("123456789012345678")), 123456789012345678);
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral(" -12 ")), -12);
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral("")), std::nullopt);
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral("12,5")), std::nullopt);
  // Twenty nines exceed the int64_t maximum of 9223372036854775807, so there is no value to give.
  EXPECT_EQ(LeerEnteroRegional(QStringLiteral("99999999999999999999")), std::nullopt);
}

}  // namespace
