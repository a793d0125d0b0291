/*
 * Checks the two conversions between stored values and box contents: CB turns a value into what a
 * box shows, and BC turns box text into a number. Both are run over tables in the default format
 * and again under Spanish regional settings, where the comma is the decimal sign. Faults are
 * caught to check their number and that their description opens with the routine's name.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "program/shell/controles/ConversionCajas.h"
#include "tests/support/program/Regional.h"

using Kendrum::Fallo;
using Kendrum::Valor;

namespace {

using Prueba::Regional;

struct CasoCB {
  Valor entrada;
  Valor resultado;
  // CB may change the variable it is given. Empty or blank input becomes an int16 0, while a zero
  // of another type, or the text "0.00", stays as it was even though the box shows nothing.
  Valor despues;  // the caller's variable afterwards
};

TEST(CB, ZeroAndBlankShowAsAnEmptyBox) {
  const CasoCB casos[] = {
      {Valor(QString()), Valor(QString()), Valor(int16_t{0})},
      {Valor(QStringLiteral("   ")), Valor(QString()), Valor(int16_t{0})},
      {Valor(), Valor(QString()), Valor(int16_t{0})},
      {Valor(0.0), Valor(QString()), Valor(0.0)},
      {Valor(int32_t{0}), Valor(QString()), Valor(int32_t{0})},
      {Valor(QStringLiteral("0.00")), Valor(QString()), Valor(QStringLiteral("0.00"))},
      {Valor(12.5), Valor(12.5), Valor(12.5)},
      {Valor(int32_t{-3}), Valor(int32_t{-3}), Valor(int32_t{-3})},
      {Valor(QStringLiteral("12.5")), Valor(QStringLiteral("12.5")), Valor(QStringLiteral("12.5"))},
      {Valor::Null(), Valor::Null(), Valor::Null()},
  };
  for (const CasoCB& caso : casos) {
    // CB works on a copy, so that the entry stays intact for the failure message and the change to
    // the variable can be checked apart from the result.
    Valor variable = caso.entrada;
    EXPECT_EQ(CB(variable), caso.resultado) << caso.entrada.Texto().toStdString();
    EXPECT_EQ(variable, caso.despues);
  }
}

TEST(CB, TextThatIsNoNumberIsATypeMismatchWithItsLocation) {
  Valor variable(QStringLiteral("doce"));
  try {
    CB(variable);
    // FAIL leaves the test at once, so it is reached only when CB returns without throwing.
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloTipo);
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("General.CB\r\n"))) << f.what();
    // Something must follow the location line, so a description made of the location alone does
    // not pass.
    EXPECT_GT(f.Descripcion().size(), QStringLiteral("General.CB\r\n").size());
  }
}

TEST(CB, ReadsTheRegionalFormat) {
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  Valor cero(QStringLiteral("0,00"));
  EXPECT_EQ(CB(cero), Valor(QString()));
  // Only zero is blanked; another number comes back as the very text given, grouping and decimal
  // comma included.
  Valor importe(QStringLiteral("1.234,50"));
  EXPECT_EQ(CB(importe), Valor(QStringLiteral("1.234,50")));
}

struct CasoBC {
  Valor entrada;
  double resultado;
};

TEST(BC, BoxTextToNumber) {
  // Text that cannot be read as a number, such as "abc" or "12-", gives 0 and no fault, unlike CB.
  // True counts as -1.
  const CasoBC casos[] = {
      {Valor(QString()), 0},
      {Valor(), 0},
      {Valor(QStringLiteral("abc")), 0},
      {Valor(QStringLiteral("12-")), 0},
      {Valor(QStringLiteral("12.5")), 12.5},
      {Valor(QStringLiteral(" 7 ")), 7},
      {Valor(QStringLiteral("-1,234.56")), -1234.56},
      {Valor(12.5), 12.5},
      {Valor(int16_t{-4}), -4},
      {Valor(true), -1},
  };
  for (const CasoBC& caso : casos)
    EXPECT_DOUBLE_EQ(BC(caso.entrada), caso.resultado) << caso.entrada.Texto().toStdString();
}

TEST(BC, ReadsTheRegionalFormatWithItsGrouping) {
  Regional espanol(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_DOUBLE_EQ(BC(Valor(QStringLiteral("12,5"))), 12.5);
  // Dots group and the comma divides here, so the result is 1234567.89.
  EXPECT_DOUBLE_EQ(BC(Valor(QStringLiteral("1.234.567,89"))), 1234567.89);
  EXPECT_DOUBLE_EQ(BC(Valor(QStringLiteral("x"))), 0);
}

TEST(BC, NullIsAFaultWithItsLocation) {
  try {
    // Null is kept apart from the empty value, which the table above turns into 0.
    BC(Valor::Null());
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloUsoNulo);
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("General.BC\r\n"))) << f.what();
  }
}

}  // namespace
