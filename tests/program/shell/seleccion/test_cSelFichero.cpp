/*
 * Checks that the submission address is read from the database RutaMdbLec names, and that a failed
 * read surfaces as a Kendrum::Fallo whose text opens with the place it arose.
 */
#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "tests/support/BasesPrueba.h"

namespace {

TEST(cSelFichero, RecogerRutaURLReadsTheSubmissionAddressOfTheReferenceDatabase) {
  Prueba::BasesPrueba bases;
  RutaMdbLec = bases.lec();
  EXPECT_EQ(cSelFichero().RecogerRutaURL(),
            QStringLiteral("https://www.example-hacienda.eus/718/presentacion"));
}

TEST(cSelFichero, AFaultOfRecogerRutaURLCarriesItsLocationAndALineBreakInFront) {
  Prueba::BasesPrueba bases;
  RutaMdbLec = bases.Ruta(QStringLiteral("no-existe.mdb"));
  try {
    cSelFichero().RecogerRutaURL();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    // The order matters: location, CR LF, then the detail, which has to name the missing file.
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("cSelFichero.RecogerRutaURL\r\n")))
        << f.what();
    EXPECT_TRUE(f.Descripcion().contains(QStringLiteral("no-existe.mdb"))) << f.what();
  }
}

}  // namespace
