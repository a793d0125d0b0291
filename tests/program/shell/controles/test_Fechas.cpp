/*
 * Checks the conversion between dates as shown on screen and dates stored as a whole number of the
 * form year, month, day. EsFechaValida and FechaAAAAMMDD read a text and FechaPantalla writes one,
 * all in the order of the current language, so each test sets a language before calling them. An
 * empty date corresponds to 0 and an unusable text to -1. The last test goes from number to text
 * and back for each day of four years.
 */
#include <QDate>

#include <gtest/gtest.h>

#include "program/shell/controles/Fechas.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

struct CasoTexto {
  int32_t idioma;
  const char* texto;
  // Validity and stored value go together: a valid text stores 0 or a date, and an invalid one
  // gives -1. The empty text is valid, so 0 must not be taken for an error.
  bool valida;
  int32_t almacenada;  // FechaAAAAMMDD
};

// The same text can be right in one language and wrong in the other: "2012/02/29" is 20120229 in
// Basque order and -1 in Spanish, and even the empty text must have its own language's layout.
const CasoTexto kTextos[] = {
    {kCastellano, "__/__/____", true, 0},
    {kCastellano, "05/03/2012", true, 20120305},
    {kCastellano, "29/02/2012", true, 20120229},
    {kCastellano, "29/02/2000", true, 20000229},
    {kCastellano, "28/02/2011", true, 20110228},
    {kCastellano, "31/12/2017", true, 20171231},
    {kCastellano, "29/02/2100", false, -1},
    {kCastellano, "29/02/2011", false, -1},
    {kCastellano, "30/02/2012", false, -1},
    {kCastellano, "31/02/2010", false, -1},
    {kCastellano, "31/04/2010", false, -1},
    {kCastellano, "31/06/2010", false, -1},
    {kCastellano, "31/09/2010", false, -1},
    {kCastellano, "31/11/2010", false, -1},
    {kCastellano, "31/01/2010", true, 20100131},
    {kCastellano, "00/01/2010", false, -1},
    {kCastellano, "32/01/2010", false, -1},
    {kCastellano, "10/00/2010", false, -1},
    {kCastellano, "10/13/2010", false, -1},
    {kCastellano, "1_/01/2010", false, -1},
    {kCastellano, "01/_1/2010", false, -1},
    {kCastellano, "01/01/201_", false, -1},  // the year reads as 201
    {kCastellano, "01/01/___", false, -1},
    {kCastellano, "____/__/__", false, -1},  // the Basque empty text
    {kCastellano, "2012/02/29", false, -1},
    {kEuskera, "____/__/__", true, 0},
    {kEuskera, "2012/02/29", true, 20120229},
    {kEuskera, "2012/03/05", true, 20120305},
    {kEuskera, "2100/02/29", false, -1},
    {kEuskera, "2010/04/31", false, -1},
    {kEuskera, "2010/00/10", false, -1},
    {kEuskera, "2010/01/00", false, -1},
    {kEuskera, "201_/01/10", false, -1},
    {kEuskera, "2010/01/1_", false, -1},  // a half-typed day is no day 1
    {kEuskera, "2010/01/3_", false, -1},
    {kEuskera, "05/03/2012", false, -1},
    {kEuskera, "__/__/____", false, -1},
};

TEST(Fechas, DisplayTextsAreCheckedAndStoredInTheLanguagesOrder) {
  for (const CasoTexto& caso : kTextos) {
    IdiomaPrueba idioma(caso.idioma);
    const QString texto = QString::fromUtf8(caso.texto);
    EXPECT_EQ(EsFechaValida(texto), caso.valida) << caso.idioma << " " << caso.texto;
    EXPECT_EQ(FechaAAAAMMDD(texto), caso.almacenada) << caso.idioma << " " << caso.texto;
  }
}

TEST(Fechas, MinimumYear) {
  IdiomaPrueba idioma(kCastellano);
  EXPECT_TRUE(EsFechaValida(QStringLiteral("01/01/2009"), 2009));
  EXPECT_FALSE(EsFechaValida(QStringLiteral("31/12/2008"), 2009));
  EXPECT_EQ(FechaAAAAMMDD(QStringLiteral("31/12/2008"), 2009), -1);
  // The empty date passes whatever the minimum year is.
  EXPECT_TRUE(EsFechaValida(QStringLiteral("__/__/____"), 2009));
}

TEST(Fechas, AYearOfFewerThanFourDigitsIsRefused) {
  IdiomaPrueba idioma(kCastellano);
  EXPECT_FALSE(EsFechaValida(QStringLiteral("01/01/999")));
  // Four digits are not enough; the value must reach 1000 as well.
  EXPECT_FALSE(EsFechaValida(QStringLiteral("01/01/0999")));
  EXPECT_TRUE(EsFechaValida(QStringLiteral("01/01/1000")));
}

struct CasoAlmacenada {
  int32_t almacenada;
  const char* castellano;
  const char* euskera;
};

// Numbers that form no real date, such as 20101301 with its month 13, a negative or a bare 1, are
// shown as the empty text and raise no error.
const CasoAlmacenada kAlmacenadas[] = {
    {0, "__/__/____", "____/__/__"},        {-20120305, "__/__/____", "____/__/__"},
    {20120305, "05/03/2012", "2012/03/05"}, {20120229, "29/02/2012", "2012/02/29"},
    {20100230, "__/__/____", "____/__/__"},  // 30 February
    {20101301, "__/__/____", "____/__/__"}, {1, "__/__/____", "____/__/__"},
    {99991231, "31/12/9999", "9999/12/31"},
};

TEST(Fechas, StoredDatesAreShownInTheLanguagesOrder) {
  for (const CasoAlmacenada& caso : kAlmacenadas) {
    {
      // The inner block ends this language setting before the Basque one is made, so the two never
      // overlap.
      IdiomaPrueba idioma(kCastellano);
      EXPECT_EQ(FechaPantalla(caso.almacenada), QString::fromUtf8(caso.castellano))
          << caso.almacenada;
    }
    IdiomaPrueba idioma(kEuskera);
    EXPECT_EQ(FechaPantalla(caso.almacenada), QString::fromUtf8(caso.euskera)) << caso.almacenada;
  }
}

TEST(Fechas, EveryDayOfFourYearsRoundTripsInBothLanguages) {
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    // The range runs from 2011 to 2014 and so takes in the leap day of 2012: 1461 days in each
    // language.
    for (QDate dia(2011, 1, 1); dia < QDate(2015, 1, 1); dia = dia.addDays(1)) {
      // 29 February 2012 gives 20120000 + 200 + 29 = 20120229.
      const int32_t almacenada = dia.year() * 10000 + dia.month() * 100 + dia.day();
      const QString texto = FechaPantalla(almacenada);
      // A real day must not come out as the empty text. The assertions end the test at the first
      // wrong day, which keeps one fault from being reported for hundreds of dates.
      ASSERT_NE(texto, FechaVacia()) << almacenada;
      ASSERT_EQ(FechaAAAAMMDD(texto), almacenada) << base << " " << texto.toStdString();
    }
  }
}

}  // namespace
