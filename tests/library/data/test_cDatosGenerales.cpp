/*
 * Checks the lookups, preferences, addresses, query results and tax number check of
 * cDatosGenerales against the databases that BasesPrueba supplies. Nearly every call goes through
 * a newly created object, so a preference written by one object has to be found again by another.
 * Where a test needs a state the class does not produce itself, such as an emptied table, it runs
 * SQL on the file and then asks a new object. Lookups that find nothing are expected to answer an
 * empty text, while a missing settings row or database file can raise a Fallo.
 */
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/data/Registro.h"
#include "library/data/cConexionDAO.h"
#include "library/data/cDatosGenerales.h"
#include "tests/support/BasesPrueba.h"

using namespace Kendrum;

namespace {

class DatosGeneralesTest : public ::testing::Test {
 protected:
  // Both paths must be set before the object is used. Each call gives a separate object, so no
  // member value carries over from one expectation to the next.
  std::unique_ptr<cDatosGenerales> Nuevo() {
    auto d = Registro::Crear<cDatosGenerales>("Kendrum.cDatosGenerales");
    d->mdbmod = bases.mod();
    d->mdblec = bases.lec();
    return d;
  }
  Prueba::BasesPrueba bases;
};

TEST_F(DatosGeneralesTest, DescriptionsInBothLanguagesUpperCased) {
  struct Caso {
    const char* que;
    const char* codigo;
    int32_t idioma;
    const char* esperado;
  };
  // Language 0 expects the Spanish text, and both 1 and 10000 the Basque one. Unknown or empty
  // codes expect an empty text, not a fault. The code O' holds a quote, which would end an SQL
  // literal early if it were pasted in unescaped.
  const Caso casos[] = {{"pais", "FR", 0, "FRANCIA"},
                        {"pais", "FR", 10000, "FRANTZIA"},
                        {"pais", "FR", 1, "FRANTZIA"},
                        {"pais", "ES", 0, "ESPAÑA"},
                        {"provincia", "01", 0, "ARABA/ÁLAVA"},
                        {"provincia", "48", 10000, "BIZKAIA"},
                        {"via", "AV", 0, "AVENIDA"},
                        {"via", "AV", 10000, "ETORBIDEA"},
                        {"medio", "T", 0, "TRANSFERENCIA BANCARIA"},
                        {"medio", "F", 10000, "ESKUDIRUA"},
                        {"clave", "B", 0, "ASIENTO RESUMEN DE TIQUES"},
                        {"pais", "XX", 0, ""},
                        {"provincia", "99", 10000, ""},
                        {"via", "O'", 0, ""},
                        {"medio", "", 0, ""}};
  for (const Caso& c : casos) {
    auto d = Nuevo();
    const QString que(c.que);
    QString texto;
    // A new kind of lookup needs its own line here: with no matching line texto stays empty, and a
    // case expecting an empty text would pass without calling anything.
    if (que == "pais") texto = d->ObtenerDesPais(c.codigo, c.idioma);
    if (que == "provincia") texto = d->ObtenerNombreProvincia(c.codigo, c.idioma);
    if (que == "via") texto = d->ObtenerDescriVia(c.codigo, c.idioma);
    if (que == "medio") texto = d->ObtenerDesMedioCobro(c.codigo, c.idioma);
    if (que == "clave") texto = d->ObtenerDesClave(c.codigo, "EUR", c.idioma);
    // A null QString compares equal to an empty one, so the not-found cases accept either.
    EXPECT_EQ(texto, QString::fromUtf8(c.esperado)) << c.que << " " << c.codigo << " " << c.idioma;
  }
}

TEST_F(DatosGeneralesTest, PreferencesAndTheirRoundTrips) {
  EXPECT_EQ(Nuevo()->ObtenerIdioma(), "C");
  EXPECT_EQ(Nuevo()->ObtenerActOnline(), -1);
  Nuevo()->CambiarIdioma("E");
  EXPECT_TRUE(Nuevo()->GuardarActOnline(1).EsVacio());
  EXPECT_EQ(Nuevo()->ObtenerIdioma(), "E");
  EXPECT_EQ(Nuevo()->ObtenerActOnline(), 1);

  // Without a row the two readers fall back differently from the initial data: the online setting
  // reads 0 here, against -1 above.
  bases.EjecutarMod("DELETE FROM tGeneral");
  EXPECT_EQ(Nuevo()->ObtenerIdioma(), "C") << "no row reads as Spanish";
  EXPECT_EQ(Nuevo()->ObtenerActOnline(), 0);
  Nuevo()->CambiarIdioma("E");  // nothing to change, nothing reported
  // The language change must not insert the missing row, so the count stays 0.
  EXPECT_EQ(bases.ConsultarMod("SELECT count(*) FROM tGeneral"), "0");
}

TEST_F(DatosGeneralesTest, AddressesAndCounts) {
  EXPECT_TRUE(Nuevo()->RecogerRutaURL().startsWith("https://"));
  EXPECT_TRUE(Nuevo()->ObtenerURLAct().startsWith("https://"));
  EXPECT_EQ(Nuevo()->NumeroDeclarantes(), 0);
  bases.EjecutarMod("INSERT INTO TDeclarante (dni_cifd, nombred) VALUES ('12345678Z', 'A')");
  EXPECT_EQ(Nuevo()->NumeroDeclarantes(), 1);
}

TEST_F(DatosGeneralesTest, EmptySettingsTable) {
  const QString lec = bases.lec();
  Kendrum::cConexionDAO::CerrarArchivo(lec);
  {
    // The inner block destroys the connection object and its query before removeDatabase runs,
    // since Qt warns about a connection still in use. The name keeps it apart from other
    // connections.
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "limpiar");
    b.setDatabaseName(lec);
    ASSERT_TRUE(b.open());
    QSqlQuery(b).exec("DELETE FROM TGENERAL");
    b.close();
  }
  QSqlDatabase::removeDatabase("limpiar");
  // The same empty table gives two outcomes: this address reads as an empty text, the next one
  // throws.
  EXPECT_EQ(Nuevo()->ObtenerURLAct(), QString());
  try {
    Nuevo()->RecogerRutaURL();
    FAIL() << "no row must fail";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloSinRegistroActual);
  }
}

TEST_F(DatosGeneralesTest, CargarResultadoGivesTableOrNull) {
  const Valor v =
      Nuevo()->CargarResultado("SELECT codigo, PAISCAS FROM TPaises WHERE codigo = 'FR'");
  ASSERT_TRUE(v.EsMatriz());
  EXPECT_EQ(v.matriz().UBound(1), 2);
  EXPECT_EQ(v.matriz().UBound(2), 1);
  // The first index is the column, counted from 0, so 1 is PAISCAS, the second one selected. The
  // single row is at index 1 of the second dimension.
  EXPECT_EQ(v.matriz()(1, 1), Valor(QString("Francia")));
  EXPECT_TRUE(Nuevo()->CargarResultado("SELECT codigo FROM TPaises WHERE 0").EsNulo());
}

TEST_F(DatosGeneralesTest, TaxNumberCheck) {
  struct Caso {
    const char* nif;
    bool valido;
  };
  // The letter of 12345678 comes from its remainder by 23, which is 14, or Z. X1234567 counts as
  // 01234567, remainder 19, or L. For B1234567 the digit sum is 12 + 14 = 26, so the control digit
  // is 4. An empty number is accepted.
  const Caso casos[] = {
      {"12345678Z", true}, {"12345678A", false}, {"X1234567L", true}, {"X1234567A", false},
      {"B12345674", true}, {"B12345675", false}, {"", true}};
  for (const Caso& c : casos) EXPECT_EQ(Nuevo()->ValidaNifCif(c.nif, false), c.valido) << c.nif;
  EXPECT_TRUE(Nuevo()->ValidaNifCif("12345678", true));
}

TEST(DatosGeneralesSinBase, MissingDatabaseNamesThePath) {
  Prueba::BasesPrueba bases;
  auto d = Registro::Crear<cDatosGenerales>("Kendrum.cDatosGenerales");
  d->mdbmod = bases.Ruta("no-existe.mdb");
  try {
    d->ObtenerIdioma();
    FAIL();
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().contains("no-existe.mdb"));
  }
  // SQLite creates a missing file when it opens one by default, so the failed read must also leave
  // no empty database behind.
  EXPECT_FALSE(QFile::exists(bases.Ruta("no-existe.mdb")));
}

}  // namespace
