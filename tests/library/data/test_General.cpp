/*
 * Pins the exact answers of the library's small text helpers for dates, periods, country codes,
 * zero padding and quotation marks, edge cases included. Each test hands literal values straight
 * to the functions and compares the results, with no fixture, file or database. The tests share no
 * state, so they can run in any order. Where a fault is expected, its type or the start of its
 * description is checked as well.
 */
#include <gtest/gtest.h>

#include "library/data/Cifras.h"
#include "library/data/Comillas.h"
#include "library/data/Fallo.h"
#include "library/data/FechasPeriodos.h"
#include "library/data/PaisesUE.h"

using namespace Kendrum;
using namespace Kendrum::General;

namespace {

TEST(General, ValidarFecha) {
  struct Caso {
    const char* fecha;
    bool valida;
  };
  // Blank and all-zero texts count as valid. So does 29 February in 1900 and 2100, while 2023
  // refuses it; day 00, month 13 and texts of seven or nine digits fail.
  const Caso casos[] = {{"", true},          {"   ", true},       {"0", true},
                        {"00000000", true},  {"20240229", true},  {"19000229", true},
                        {"21000229", true},  {"20230229", false}, {"20231231", true},
                        {"20231301", false}, {"20230001", false}, {"20230431", false},
                        {"20230400", false}, {"2023AB01", false}, {"ABCD0101", false},
                        {"2023010", false},  {"abc", false},      {"202301011", false}};
  for (const auto& c : casos) EXPECT_EQ(ValidarFecha(c.fecha), c.valida) << c.fecha;
}

TEST(General, CharacterTests) {
  EXPECT_TRUE(EsNumericoGuion(""));
  EXPECT_TRUE(EsNumericoGuion("12-34"));
  EXPECT_FALSE(EsNumericoGuion("12 34"));
  EXPECT_FALSE(EsNumericoGuion("1T"));
  EXPECT_TRUE(SoloDigitos(""));
  EXPECT_TRUE(SoloDigitos("0123"));
  EXPECT_FALSE(SoloDigitos("12-34"));
  EXPECT_FALSE(SoloDigitos(QString::fromUtf8("１２")));  // only ASCII digits count
}

TEST(General, Periods) {
  EXPECT_EQ(TipoPeriodo("1T"), 2);
  EXPECT_EQ(TipoPeriodo("1t"), 1);
  EXPECT_EQ(TipoPeriodo("01"), 1);
  struct Caso {
    const char* codigo;
    int mes;
  };
  // Quarter n ends in month 3n, so 3T gives 9. 0A gives 0, but AA is a fault.
  for (const Caso& c : {Caso{"1T", 3}, Caso{"2T", 6}, Caso{"3T", 9}, Caso{"4T", 12}, Caso{"07", 7},
                        Caso{"12", 12}, Caso{"0A", 0}})
    EXPECT_EQ(MesFinPeriodo(c.codigo), c.mes) << c.codigo;
  EXPECT_THROW(MesFinPeriodo("AA"), Fallo);
}

TEST(General, EuCountries) {
  // Greece counts under EL, not GR, and lower case is refused.
  for (const char* c : {"EL", "SK", "AT", "GB"}) EXPECT_TRUE(EsPaisUE(c)) << c;
  for (const char* c : {"ES", "GR", "at", "", "HR"}) EXPECT_FALSE(EsPaisUE(c)) << c;
}

TEST(General, NumberTexts) {
  EXPECT_EQ(DosDigitos(7), "07");
  EXPECT_EQ(DosDigitos(0), "00");
  EXPECT_EQ(DosDigitos(12), "12");
  EXPECT_EQ(FormatearCeros(5, 2, "0"), "05");
  // The width is a minimum: 123 is not cut to two digits.
  EXPECT_EQ(FormatearCeros(123, 2, "0"), "123");
  EXPECT_EQ(FormatearCeros(42, 6, "0"), "000042");
}

TEST(General, BlankAndNumberConversions) {
  EXPECT_EQ(BC(Valor()), 0);
  EXPECT_EQ(BC(Valor(QString())), 0);
  EXPECT_EQ(BC(Valor(QString("abc"))), 0);
  EXPECT_EQ(BC(Valor(QString("12.5"))), 12.5);
  // Caught by hand because the start of the description matters; FAIL ends the test when nothing
  // is thrown.
  try {
    BC(Valor::Null());
    FAIL() << "null must fail";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("General.BC\r\n"));
  }

  Valor blanco(QString("  "));
  EXPECT_EQ(CB(blanco), Valor(QString()));
  EXPECT_EQ(blanco, Valor(int16_t{0})) << "a blank argument becomes the number 0";
  Valor cero(QString("000"));
  EXPECT_EQ(CB(cero), Valor(QString()));
  Valor fecha(QString("20240101"));
  EXPECT_EQ(CB(fecha), Valor(QString("20240101")));
  Valor letras(QString("AB"));
  try {
    CB(letras);
    FAIL() << "letters must fail";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("General.CB"));
  }
}

TEST(General, Quotes) {
  EXPECT_EQ(QuitarComillas("O'Brien''s"), QString::fromUtf8("O´Brien´´s"));
  EXPECT_EQ(PonerComillas(Valor(QString::fromUtf8("O´Brien"))), "O'Brien");
  EXPECT_EQ(PonerComillas(Valor::Null()), QString());
}

}  // namespace
