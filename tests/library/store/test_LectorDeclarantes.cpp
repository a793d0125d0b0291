// The declarants read row by row through Kendrum.cDeclarante::LeerDeclarantes,
// as the declarant list reads them: the rows of ObtenerDeclarantes, by tax
// number.
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/store/cDeclarante.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

// A row as owned texts, to compare after the reader moved on.
struct Fila {
  int32_t csde;
  QString nif, nombre;
  bool operator==(const Fila&) const = default;
};

void PrintTo(const Fila& f, std::ostream* os) {
  *os << f.csde << " " << f.nif.toStdString() << " " << f.nombre.toStdString();
}

class LectorDeclarantesTest : public ::testing::Test {
 protected:
  // Inserts a declarant with the store's own text (an acute accent for an
  // apostrophe).
  void Insertar(int csde, const char* nif, const char* nombre) {
    bases.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclarante (CSDE, dni_cifd, nombred) VALUES (%1, '%2', '%3')")
            .arg(csde)
            .arg(QString::fromUtf8(nif), QString::fromUtf8(nombre)));
  }

  std::unique_ptr<cDeclarante> Nuevo() {
    auto d = Registro::Crear<cDeclarante>(QStringLiteral("Kendrum.cDeclarante"));
    d->mdbmod = bases.mod();
    return d;
  }

  static std::vector<Fila> Leer(LectorDeclarantes& lector) {
    std::vector<Fila> filas;
    FilaDeclarante f;
    while (lector.Siguiente(f))
      filas.push_back({f.csde, QString::fromUtf8(f.nif), QString::fromUtf8(f.nombre)});
    return filas;
  }

  Prueba::BasesPrueba bases;
};

TEST_F(LectorDeclarantesTest, GivesTheRowsByTaxNumberInTheUsersForm) {
  Insertar(1, "B0000002", "O´NEILL D´ARCY");
  Insertar(2, "A0000001", "ÁLAVA ´");
  Insertar(3, "C0000003", "´");
  const auto lector = Nuevo()->LeerDeclarantes();
  const std::vector<Fila> filas = Leer(*lector);
  EXPECT_EQ(filas, (std::vector<Fila>{{2, "A0000001", QString::fromUtf8("ÁLAVA '")},
                                      {1, "B0000002", "O'NEILL D'ARCY"},
                                      {3, "C0000003", "'"}}));
  FilaDeclarante f;
  EXPECT_FALSE(lector->Siguiente(f)) << "the end stays the end";
  // The same rows as the whole table gives.
  const Matriz tabla = Nuevo()->ObtenerDeclarantes().matriz();
  ASSERT_EQ(tabla.UBound(2), 3);
  for (int i = 0; i < 3; ++i) {
    const Fila& fila = filas[static_cast<size_t>(i)];
    EXPECT_EQ(tabla(0, i + 1).Entero32(), fila.csde) << i;
    EXPECT_EQ(tabla(1, i + 1), Valor(fila.nif)) << i;
    EXPECT_EQ(tabla(2, i + 1), Valor(fila.nombre)) << i;
  }
}

TEST_F(LectorDeclarantesTest, WithoutDeclarantsItGivesNoRow) {
  const auto lector = Nuevo()->LeerDeclarantes();
  EXPECT_TRUE(Leer(*lector).empty());
}

TEST_F(LectorDeclarantesTest, ClosingTheDatabaseWhileReadingIsAFault) {
  Insertar(1, "A0000001", "UNO");
  Insertar(2, "B0000002", "DOS");
  const auto lector = Nuevo()->LeerDeclarantes();
  FilaDeclarante f;
  ASSERT_TRUE(lector->Siguiente(f));
  // Another member of the store on the same database finishes open queries.
  Nuevo()->ObtenerUltimosDeclarantes();
  EXPECT_THROW(lector->Siguiente(f), Fallo);
}

TEST_F(LectorDeclarantesTest, AFaultCarriesTheLocationOfTheCall) {
  auto d = Nuevo();
  d->mdbmod = bases.Ruta(QStringLiteral("no-existe.mdb"));
  try {
    d->LeerDeclarantes();
    FAIL() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith("cDeclarante.LeerDeclarantes "))
        << f.Descripcion().toStdString();
  }
}

}  // namespace
