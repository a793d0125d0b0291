/*
 * Checks what the print loaders read back from a store that holds one declarant and one return
 * with two lines. SetUp points the global database paths at the fixture's files and saves the
 * records; csde and csci then carry their numbers into the tests. Normal loads are compared field
 * by field, while the last two tests ask for a return that is absent and inspect the fault raised.
 */
#include <QFileInfo>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "program/output/impresion/CargaDatosImpresion.h"
#include "program/shell/arranque/Globales.h"
#include "tests/library/store/DeclaracionesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

class CargaDatosTest : public PruebaDeclaraciones::Fixture {
 protected:
  void SetUp() override {
    // These paths are global to the process, so the old values are kept for TearDown to put back;
    // otherwise later tests would go on using this fixture's databases.
    modAnterior_ = RutaMdbMod;
    lecAnterior_ = RutaMdbLec;
    RutaMdbMod = bases.mod();
    RutaMdbLec = bases.lec();
    // Values go in by position: index 5 is the house number 7, index 10 the postcode 1001. Adding
    // or moving one shifts the meaning of those after it.
    Kendrum::Matriz b = Kendrum::Matriz::Vector(0, 16);
    const QVariantList valores = {0,   "12345678Z", "EMPRESA SL", "CL",        "NAGUSIA", 7,
                                  "A", "1",         "2",          "DCHA",      1001,      "GASTEIZ",
                                  "",  "945000000", "PERSONA",    "600000000", ""};
    for (int i = 0; i <= 16; ++i) b(i) = Kendrum::Valor::DeQVariant(valores[i]);
    csde = Crear<Kendrum::cDeclarante>("Kendrum.cDeclarante")
               ->GuardarDeclarante(Kendrum::Valor(std::move(b)));
    csci = Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")
               ->GuardarDeclaracion(0, 2, 2013, csde, 6, QStringLiteral("2"), QStringLiteral("S"),
                                    QString(), Kendrum::Valor(3));
    InsertarDeclarado(csci, {.cdtl = "E", .bimp = 100000, .cuota = 21000, .imptf = 121000});
    InsertarDeclarado(csci, {.cdtl = "R", .bimp = -500, .cuota = -105, .imptf = -605});
  }
  void TearDown() override {
    RutaMdbMod = modAnterior_;
    RutaMdbLec = lecAnterior_;
  }

  int csde = 0;
  int csci = 0;

 private:
  QString modAnterior_;
  QString lecAnterior_;
};

TEST_F(CargaDatosTest, FormDataComeFromTheDeclarantAndTheReturn) {
  IdiomaPrueba idioma(kCastellano);
  const DatosImpreso d = CargarDatosImpreso(csde, csci, QStringLiteral("15/05/2013"));
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.nombre, QStringLiteral("EMPRESA SL"));
  EXPECT_EQ(d.Domicilio, QStringLiteral("NAGUSIA"));
  EXPECT_EQ(d.Numero, 7);
  EXPECT_EQ(d.Mano, QStringLiteral("DCHA"));
  EXPECT_EQ(d.Telefono, QStringLiteral("945000000"));
  EXPECT_EQ(d.Municipio, QStringLiteral("GASTEIZ"));
  EXPECT_EQ(d.CPost, 1001) << "the number the declarant holds, without leading zeros";
  EXPECT_EQ(d.Provincia, QStringLiteral("ARABA/\u00C1LAVA"));
  EXPECT_EQ(d.Ejercicio, 2013);
  EXPECT_EQ(d.Periodo, 6);
  EXPECT_EQ(d.Periodicidad, 2);
  EXPECT_EQ(d.FechaPresentacion, QStringLiteral("15/05/2013"));
  EXPECT_EQ(d.NoDeclarados, 2);
  EXPECT_EQ(d.Sustitutiva, QStringLiteral("S"));
  EXPECT_TRUE(d.Complementaria.isEmpty());
  EXPECT_EQ(d.DeclAnterior, 3);
  ASSERT_FALSE(d.Totales.EsNulo());
  // The negative line is taken off: 100000 - 500 = 99500 at index 0 and 121000 - 605 = 120395 at
  // index 2.
  EXPECT_EQ(d.Totales.matriz()(0).Texto(), QStringLiteral("99500"));
  EXPECT_EQ(d.Totales.matriz()(2).Texto(), QStringLiteral("120395"));
}

TEST_F(CargaDatosTest, ProvinceInTheInterfaceLanguage) {
  // The stored declarant is the same as in the Spanish test, which expects both names of the
  // province; the text depends on the language in force when the data are loaded.
  IdiomaPrueba idioma(kEuskera);
  EXPECT_EQ(CargarDatosImpreso(csde, csci, QString()).Provincia, QStringLiteral("ARABA"));
}

TEST_F(CargaDatosTest, ListingHeaderOfTheSameReturn) {
  const CabeceraListado c = CargarCabeceraListado(csde, csci);
  EXPECT_EQ(c.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(c.SECDECI, 2);
  EXPECT_EQ(c.Sustitutiva, QStringLiteral("S"));
  EXPECT_EQ(c.DeclAnterior, 3);
  EXPECT_TRUE(c.Momento.isValid());
}

TEST_F(CargaDatosTest, AReturnTheDeclarantNoLongerHasIsTheDeletedReturnFault) {
  try {
    // The declarant exists and just the return number is wrong, so the fault has to name the
    // returns table.
    CargarDatosImpreso(csde, csci + 1000, QString());
    FAIL() << "the declarant has no such return";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste);
    EXPECT_EQ(f.Tabla(), QStringLiteral("TDeclaraciones"));
    EXPECT_EQ(f.BaseDatos(), QFileInfo(RutaMdbMod).absoluteFilePath());
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("Imprimir.CargarDatosImpreso")))
        << f.Descripcion().toStdString();
  }
}

TEST_F(CargaDatosTest, TheLineCountOfAReturnAnotherCopyDeletedIsTheDeletedReturnFault) {
  // Row 3 stays unset: counting takes the key and the range and needs no count text.
  Kendrum::Matriz peticion = Kendrum::Matriz::Tabla(0, 3, 0, 0);
  peticion(0, 0) = Kendrum::Valor("int");  // a book the return has no record of
  peticion(1, 0) = Kendrum::Valor(int32_t{0});
  peticion(2, 0) = Kendrum::Valor(int32_t{9});
  const Kendrum::Valor sinLineas(std::move(peticion));
  // While the return exists, an empty section counts as zero and is no fault. This first call
  // proves that the throw below comes from the missing return and not from the request.
  EXPECT_EQ(ContarLineasDetalle(csci, sinLineas), 0);
  Ejecutar(QStringLiteral("DELETE FROM tOperadores"));
  Ejecutar(QStringLiteral("DELETE FROM TDeclaraciones"));
  try {
    ContarLineasDetalle(csci, sinLineas);
    FAIL() << "the return is gone";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste);
    EXPECT_EQ(f.Tabla(), QStringLiteral("TDeclaraciones"));
    EXPECT_EQ(f.BaseDatos(), QFileInfo(RutaMdbMod).absoluteFilePath());
  }
}

}  // namespace
