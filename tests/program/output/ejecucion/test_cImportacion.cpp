/*
 * Feeds records one by one to the import state and checks the totals it keeps. A declarant record
 * starts the totals with the figures it declares, each correct declared record adds to the
 * calculated ones, and VerificarTotales compares both sides. The calculated figures are held for
 * the whole, part 0, and also by parts: the first 7999 records go to part 1 and those that follow
 * to part 2. A declarant therefore has to come before any check of totals.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "tests/program/output/ejecucion/EjecucionPrueba.h"

namespace {

using T = TotalesCalculados;

// A blank sign position and 17 zeros; an N in the first place makes the amount negative.
constexpr const char* kCero = " 00000000000000000";

// A declarant record declaring `registros` records and the three totals
// (sign position and 17 digits each).
Prueba::Linea Declarante(int registros, const char* bases, const char* cuotas, const char* facturas,
                         const char* periodo = "01", const char* mes = "01") {
  // The fields adjoin: nine digits from 138 reach 146, and the three totals of 18 characters start
  // at 147, 165 and 183. A count of 1 is written "000000001".
  return Prueba::Declarante()
      .En(138, QStringLiteral("%1").arg(registros, 9, 10, QChar(u'0')))
      .En(147, bases)
      .En(165, cuotas)
      .En(183, facturas)
      .En(115, mes)
      .En(136, periodo);
}

// A declared record of 1,000.00 base, 210.00 quota, 1,210.00 total.
QString Declarado(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}

// The line number runs on through all the calls of one test, as it would through one file, and
// begins at 1.
class cImportacionPrueba : public EjecucionPrueba {
 protected:
  // Validates the lines in order, as one run does.
  void Validar(const QStringList& lineas) {
    // Takes each line by value, so whatever validation does to it leaves the caller's list as it
    // was.
    for (QString linea : lineas) estado_.ValDeclaracion(linea, errores_, ++numero_);
  }
  // Validates `n` declared records numbered from `desde`.
  void ValidarDeclarados(int desde, int n) {
    for (int i = desde; i < desde + n; ++i) {
      QString linea = Declarado(i);
      estado_.ValDeclaracion(linea, errores_, ++numero_);
      // A failure here ends only this helper, not the test that called it; the message gives the
      // number of the invoice.
      ASSERT_EQ(estado_.ResultImp, 0) << i;
    }
  }
  // Needs a declarant validated before it, since Totales() gives nothing to read until then.
  double Calculado(int parte, T::Campo campo) const {
    return estado_.Totales()->Dato(parte, campo, T::Calculado);
  }

  ArchivoErrores errores_{carpeta_.path(), false, 0, {}};
  int32_t numero_ = 0;
};

// Amounts are in cents: 12345 records of 100000 make 1234500000, the base declared. Part 1 takes
// 7999 records and part 2 the other 4346. The extra record is numbered from 20000 to stay clear of
// the invoices already used.
TEST_F(cImportacionPrueba, TwelveThousandRecordsMatchTheirDeclarantAndOneMoreDoesNot) {
  Validar({Declarante(12345, " 00000001234500000", " 00000000259245000", " 00000001493745000")});
  ValidarDeclarados(1, 12345);
  EXPECT_EQ(Calculado(0, T::Registros), 12345);
  EXPECT_EQ(Calculado(1, T::Registros), 7999);
  EXPECT_EQ(Calculado(2, T::Registros), 12345 - 7999);
  EXPECT_EQ(Calculado(2, T::Bases), (12345 - 7999) * 100000.0);
  EXPECT_TRUE(estado_.VerificarTotales());
  ValidarDeclarados(20000, 1);
  EXPECT_FALSE(estado_.VerificarTotales());
}

TEST_F(cImportacionPrueba, EachOfTheFourTotalsMustAgree) {
  const char* bien[] = {" 00000000000100000", " 00000000000021000", " 00000000000121000"};
  for (int campo = 0; campo < 4; ++campo) {
    SCOPED_TRACE(campo);
    const char* uno[3] = {bien[0], bien[1], bien[2]};
    // Round 0 declares two records where one follows; rounds 1 to 3 each spoil one amount, with 1
    // cent declared. The declarant that opens each round restarts the totals, so no round inherits
    // from the one before.
    if (campo > 0) uno[campo - 1] = " 00000000000000001";
    Validar({Declarante(campo == 0 ? 2 : 1, uno[0], uno[1], uno[2]), Declarado(campo)});
    EXPECT_FALSE(estado_.VerificarTotales());
  }
  Validar({Declarante(1, bien[0], bien[1], bien[2]), Declarado(9)});
  EXPECT_TRUE(estado_.VerificarTotales());
}

TEST_F(cImportacionPrueba, ANegativeBaseMatchesANegativeDeclaredTotal) {
  Validar({Declarante(1, "N00000000000012345", " 00000000000021000", " 00000000000121000"),
           Prueba::Emitida().En(122, "N0000000012345")});
  ASSERT_EQ(estado_.ResultImp, 0);
  EXPECT_EQ(Calculado(0, T::Bases), -12345);
  EXPECT_EQ(estado_.Totales()->Dato(0, T::Bases, T::Declarado), -12345);
  EXPECT_TRUE(estado_.VerificarTotales());
}

// Part 1 stops at 7999 and the next record lands in part 2 with its full 121000 cents.
TEST_F(cImportacionPrueba, Record8000OpensTheSecondPart) {
  Validar({Declarante(0, kCero, kCero, kCero)});
  ValidarDeclarados(1, 7999);
  EXPECT_EQ(Calculado(1, T::Registros), 7999);
  EXPECT_EQ(Calculado(2, T::Registros), 0);
  ValidarDeclarados(8000, 1);
  EXPECT_EQ(Calculado(1, T::Registros), 7999);
  EXPECT_EQ(Calculado(2, T::Registros), 1);
  EXPECT_EQ(Calculado(2, T::Facturas), 121000);
}

TEST_F(cImportacionPrueba, AFaultyRecordAddsNothing) {
  // Index 100 of the string is position 101 of the record, where the issue date starts; month 13
  // makes it no date.
  Validar({Declarante(1, kCero, kCero, kCero), Declarado(1).replace(100, 8, "20141399")});
  EXPECT_EQ(estado_.ResultImp, 3);
  EXPECT_EQ(Calculado(0, T::Registros), 0);
}

// One record is declared the second time and one follows it. Had the two earlier records been
// kept, the count would be 3 and the check would fail.
TEST_F(cImportacionPrueba, ASecondDeclarantStartsAfresh) {
  Validar({Declarante(1, kCero, kCero, kCero), Declarado(1), Declarado(2),
           Declarante(1, " 00000000000100000", " 00000000000021000", " 00000000000121000"),
           Declarado(3)});
  EXPECT_EQ(Calculado(0, T::Registros), 1);
  EXPECT_EQ(Calculado(1, T::Registros), 1);
  EXPECT_TRUE(estado_.VerificarTotales());
}

TEST_F(cImportacionPrueba, TheDeclarantGivesYearAndPeriod) {
  struct Caso {
    const char* periodo;
    const char* mes;  // of the return's number
    int16_t esperado;
  };
  // "1T" with month "03" must give 1, which shows that the period is read from its own field and
  // not from the month in the return's number.
  for (const Caso& c : {Caso{"03", "03", 3}, Caso{"1T", "03", 1}}) {
    // A wrong year on purpose, so that 2013 can only have come from the record.
    estado_.Ejercicio = 1;
    Validar({Declarante(0, kCero, kCero, kCero, c.periodo, c.mes).En(5, "2013").En(111, "2013")});
    ASSERT_EQ(estado_.ResultImp, 0) << c.periodo;
    EXPECT_EQ(estado_.Periodo, c.esperado);
    EXPECT_EQ(estado_.Ejercicio, 2013);
  }
}

TEST_F(cImportacionPrueba, AnUnclassifiedLineLeavesTheKindAndVerdict) {
  Validar({Prueba::Declarante(), QString(QChar(u'0')) + QString(499, u' ')});
  EXPECT_EQ(estado_.ImpAct, TipoLinea::Declarante);
  QString cero = QStringLiteral("0");
  // The call answers Ninguna for this line, while ImpAct goes on holding the kind of the last line
  // that had one.
  EXPECT_EQ(estado_.ValDeclaracion(cero, errores_, 3), TipoLinea::Ninguna);
  EXPECT_EQ(estado_.ImpAct, TipoLinea::Declarante);
}

TEST_F(cImportacionPrueba, TotalsWithoutDeclarantAreAFault) {
  EXPECT_FALSE(estado_.Totales());
  // Without a declarant the check throws and does not answer false, so the caller can tell this
  // from totals that disagree.
  EXPECT_THROW(estado_.VerificarTotales(), Kendrum::Fallo);
}

// The code set in CodDecla is expected back in the CSCI column of the row saved, which ties the
// record to its return.
TEST_F(cImportacionPrueba, ImportSendsTheConvertedMarkAndSavesIntoTheTargetReturn) {
  estado_.CodDecla = 7;
  QString linea = Declarado(1);
  EXPECT_EQ(estado_.importDeclarado(linea, errores_, 1), TipoLinea::Declarado);
  EXPECT_EQ(estado_.ResultImp, 0);
  EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT CSCI FROM tOperadores")), "7");
}

// Parts run from 0 to 20. A field never added to reads 0, and a part outside the range is a fault
// both for adding and for reading.
TEST(TotalesCalculados, APartBeyondTheTwentiethIsAFault) {
  TotalesCalculados t;
  t.Sumar(20, T::Bases, T::Calculado, 5);
  EXPECT_EQ(t.Dato(20, T::Bases, T::Calculado), 5);
  EXPECT_EQ(t.Dato(20, T::Cuotas, T::Calculado), 0);
  EXPECT_THROW(t.Sumar(21, T::Registros, T::Calculado, 1), Kendrum::Fallo);
  EXPECT_THROW(t.Dato(-1, T::Registros, T::Declarado), Kendrum::Fallo);
}

TEST(objImportacion, IsOneInstance) { EXPECT_EQ(&objImportacion(), &objImportacion()); }

}  // namespace
