// The record list of a return read row by row through
// Kendrum.cDeclarado::LeerDeclarados, as the record list of the program reads
// it: the same rows as ObtenerDeclarados, in key order.
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cDeclarado.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

// A row as owned texts, to compare after the reader moved on.
struct Fila {
  int32_t csdo;
  QString nif, nombre, cdtl, cdo;
  double imptf;
  // Compares member by member, with imptf exact; the amounts used here are whole numbers, which a
  // double holds without rounding.
  bool operator==(const Fila&) const = default;
};

// GoogleTest finds this overload by argument type and uses it to show rows when a comparison
// fails.
void PrintTo(const Fila& f, std::ostream* os) {
  *os << f.csdo << " " << f.nif.toStdString() << " " << f.nombre.toStdString() << " "
      << f.cdtl.toStdString() << " " << f.cdo.toStdString() << " " << f.imptf;
}

class LectorTablaDeclaradosTest : public ::testing::Test {
 protected:
  void SetUp() override { bases.CrearDeclaraciones({1, 2}); }

  // Inserts a record with the store's own text (an acute accent for an
  // apostrophe) and its key.
  void Insertar(int csdo, int csci, const char* nif, const char* nombre, const char* cdtl,
                const char* imptf) {
    // The amount is pasted unquoted, so it must be a numeric literal such as -12345. The last four
    // texts go into one arg call, so a percent sign inside one is not taken for a later
    // placeholder.
    bases.EjecutarMod(QStringLiteral("INSERT INTO tOperadores (CSDO, CSCI, NIF, NOMBRE, CDTL, "
                                     "CDO, IMPTF) VALUES (%1, %2, '%3', '%4', '%5', 'A', %6)")
                          .arg(csdo)
                          .arg(csci)
                          .arg(QString::fromUtf8(nif), QString::fromUtf8(nombre),
                               QString::fromUtf8(cdtl), QString::fromUtf8(imptf)));
  }

  // Each call gives a separate object on the same database file, which lets one test use a second
  // object while a reader is open.
  std::unique_ptr<cDeclarado> Nuevo() {
    auto d = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
    d->mdbmod = bases.mod();
    return d;
  }

  static std::vector<Fila> Leer(LectorTablaDeclarados& lector) {
    std::vector<Fila> filas;
    FilaTablaDeclarados f;
    // fromUtf8 copies each text before the next Siguiente reuses f. The loop stops at the first
    // false, leaving the reader at its end.
    while (lector.Siguiente(f))
      filas.push_back({f.csdo, QString::fromUtf8(f.nif), QString::fromUtf8(f.nombre),
                       QString::fromUtf8(f.cdtl), QString::fromUtf8(f.cdo), f.imptf});
    return filas;
  }

  Prueba::BasesPrueba bases;
};

// Keys go in as 9, 3, 5, 7 and must come out as 3, 7, 9: insertion order does not count, and 5
// belongs to return 2. The empty NIF and the zero amount show that such a record is still listed.
TEST_F(LectorTablaDeclaradosTest, GivesTheReturnsRowsInKeyOrder) {
  Insertar(9, 1, "00000009Z", "NUEVE", "R", "900");
  Insertar(3, 1, "00000003Z", "TRES", "E", "-12345");
  Insertar(5, 2, "00000005Z", "OTRA", "U", "1");
  Insertar(7, 1, "", "SIN NIF", "I", "0");
  // The cDeclarado is a temporary destroyed at the end of this statement, so the reader has to
  // work without it.
  const auto lector = Nuevo()->LeerDeclarados(1);
  EXPECT_EQ(Leer(*lector), (std::vector<Fila>{{3, "00000003Z", "TRES", "E", "A", -12345},
                                              {7, "", "SIN NIF", "I", "A", 0},
                                              {9, "00000009Z", "NUEVE", "R", "A", 900}}));
  FilaTablaDeclarados f;
  EXPECT_FALSE(lector->Siguiente(f)) << "the end stays the end";
}

TEST_F(LectorTablaDeclaradosTest, AReturnWithoutRecordsGivesNoRow) {
  // The row under return 2 makes the empty result come from the filter by return and not from an
  // empty table.
  Insertar(1, 2, "00000001R", "OTRA", "E", "100");
  const auto lector = Nuevo()->LeerDeclarados(1);
  EXPECT_TRUE(Leer(*lector).empty());
}

TEST_F(LectorTablaDeclaradosTest, TextsComeInTheUsersFormWithTheirApostrophes) {
  Insertar(1, 1, "00000001R", "O´NEILL D´ARCY", "E", "1");
  Insertar(2, 1, "00000002W", "ÁLAVA ´", "E", "2");
  Insertar(3, 1, "00000003A", "´", "E", "3");
  const auto lector = Nuevo()->LeerDeclarados(1);
  const std::vector<Fila> filas = Leer(*lector);
  // Must stop the test here on a wrong count, since the lines below index three rows.
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0].nombre, QStringLiteral("O'NEILL D'ARCY"));
  EXPECT_EQ(filas[1].nombre, QString::fromUtf8("ÁLAVA '"));
  EXPECT_EQ(filas[2].nombre, QStringLiteral("'"));
  // The same rows as the whole table gives.
  const Matriz tabla = Nuevo()->ObtenerDeclarados(1).matriz();
  // Records start at column 1 of the table, so row i of the reader matches column i + 1; index 2
  // is the name.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(tabla(2, i + 1), Valor(filas[static_cast<size_t>(i)].nombre)) << i;
}

TEST_F(LectorTablaDeclaradosTest, ClosingTheDatabaseWhileReadingIsAFault) {
  Insertar(1, 1, "00000001R", "UNO", "E", "1");
  // A second record is still unread when the query is finished, so the next call has to throw
  // instead of reporting a normal end.
  Insertar(2, 1, "00000002W", "DOS", "E", "2");
  const auto lector = Nuevo()->LeerDeclarados(1);
  FilaTablaDeclarados f;
  ASSERT_TRUE(lector->Siguiente(f));
  // Another member of the store on the same database finishes open queries.
  Nuevo()->MaxDeclarado();
  EXPECT_THROW(lector->Siguiente(f), Fallo);
}

TEST_F(LectorTablaDeclaradosTest, AFaultCarriesTheLocationOfTheCall) {
  auto d = Nuevo();
  d->mdbmod = bases.Ruta(QStringLiteral("no-existe.mdb"));
  try {
    // The fault must come from this call itself, before any row is asked for.
    d->LeerDeclarados(1);
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    // The class name begins in lower case here, and startsWith is case-sensitive by default, so
    // the text must match exactly.
    EXPECT_TRUE(f.Descripcion().startsWith("cdeclarado.LeerDeclarados "))
        << f.Descripcion().toStdString();
  }
}

}  // namespace
