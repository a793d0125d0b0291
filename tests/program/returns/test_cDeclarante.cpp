/*
 * Exercises the shared cDeclarante object against a test library: its field checks, saving and
 * loading, resets, deletion, the lists and the search for a repeated tax number. The base fixture
 * stores rows and answers SQL queries, so a test can compare the object's fields with what was
 * written. Modo and CODDEC steer much of this and have to be set before InicializaDatos, which
 * blanks, loads or keeps the fields according to the mode. Faults come back as an array from a
 * silent check, as a window from a shown one, and as a thrown Fallo when the library fails.
 */
#include <QTreeWidget>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "tests/program/returns/ModelosPrueba.h"
#include "tests/support/program/Modales.h"

using Kendrum::Valor;

namespace {

using Fallos = std::vector<std::pair<int, int>>;  // (group, code) in order

// The (group, code) pairs of a fault array.
Fallos Leer(const Valor& errores) {
  // Each column is one fault, with its group in row 0 and its code in row 1. The loop takes its
  // bounds from the array, so it doesn't matter whether columns start at 0 or 1.
  Fallos fallos;
  const Kendrum::Matriz& m = errores.matriz();
  for (int k = m.LBound(2); k <= m.UBound(2); ++k)
    fallos.emplace_back(m(0, k).Entero32(), m(1, k).Entero32());
  return fallos;
}

// A declarant that passes every check.
void Completo(cDeclarante& d) {
  // The letter has to fit the number: 12345678 mod 23 is 14, which gives Z. Postcode and province
  // have to agree as well: 1001 without its last three digits is province 1. Changing one of the
  // two alone can therefore raise more than one fault.
  d.NIF = QStringLiteral("12345678Z");
  d.nombre = QStringLiteral("ACME");
  d.Siglas = QStringLiteral("CL");
  d.Domicilio = QStringLiteral("MAYOR");
  d.CodProvin = 1;
  d.CPost = 1001;
  d.Municipio = QStringLiteral("GASTEIZ");
}

class DeclaranteTest : public ModelosPrueba {
 protected:
  // The faults of a silent check; empty when it passes.
  Fallos Validar(bool* repetido = nullptr) {
    bool nifRepetido = false;
    // Seeded with text so that a pass has to replace it with null; an argument left untouched
    // fails the expectation below.
    Valor errores = QStringLiteral("untouched");
    const bool valido = objDeclarante().ValidarDeclarante(true, nifRepetido, errores);
    if (repetido) *repetido = nifRepetido;
    if (valido) {
      EXPECT_TRUE(errores.EsNulo());
      return {};
    }
    return Leer(errores);
  }
};

TEST_F(DeclaranteTest, ChecksGiveTheirCodesAndFieldGroupsInOrder) {
  // The number that the last three cases collide with. Its key tells an edit of this declarant
  // from an edit of another.
  const int32_t otro = Declarante(QStringLiteral("B12345674"));
  struct Caso {
    const char* nombre;
    std::function<void(cDeclarante&)> preparar;
    Fallos esperado;
  };
  const Caso casos[] = {
      {"complete", [](cDeclarante&) {}, {}},
      {"reset with a tax number only",
       [](cDeclarante& d) {
         // The reset leaves a street type and a province in place, so codes 2 and 4 are not
         // expected. The postcode is 0, which counts both as missing (5) and as outside the
         // province (6).
         d.Modo = cDeclarante::kNuevo;
         d.InicializaDatos();
         d.NIF = QStringLiteral("12345678Z");
       },
       {{2, 1}, {4, 3}, {6, 5}, {7, 6}, {8, 7}}},
      {"empty tax number", [](cDeclarante& d) { d.NIF.clear(); }, {{1, 0}}},
      {"blank tax number", [](cDeclarante& d) { d.NIF = QStringLiteral("   "); }, {{1, 0}}},
      {"wrong tax number", [](cDeclarante& d) { d.NIF = QStringLiteral("12345678A"); }, {{1, 0}}},
      {"representative of blanks",
       [](cDeclarante& d) { d.NIFRepLegal = QStringLiteral("  "); },
       {}},
      {"wrong representative",
       [](cDeclarante& d) { d.NIFRepLegal = QStringLiteral("1234"); },
       {{2, 12}}},
      {"no name", [](cDeclarante& d) { d.nombre.clear(); }, {{2, 1}}},
      {"name of blanks", [](cDeclarante& d) { d.nombre = QStringLiteral(" "); }, {}},
      {"no street type", [](cDeclarante& d) { d.Siglas.clear(); }, {{3, 2}}},
      {"no street", [](cDeclarante& d) { d.Domicilio.clear(); }, {{4, 3}}},
      {"no province", [](cDeclarante& d) { d.CodProvin = 0; }, {{5, 4}, {7, 6}}},
      {"no postcode", [](cDeclarante& d) { d.CPost = 0; }, {{6, 5}, {7, 6}}},
      {"postcode of another province",
       [](cDeclarante& d) {
         // 20018 belongs to province 20, not 48. Both fields are filled, so only the mismatch is
         // reported, while a zero in either one gives two faults.
         d.CPost = 20018;
         d.CodProvin = 48;
       },
       {{7, 6}}},
      {"no town", [](cDeclarante& d) { d.Municipio.clear(); }, {{8, 7}}},
      {"new with a stored number",
       [](cDeclarante& d) {
         d.Modo = cDeclarante::kNuevo;
         d.NIF = QStringLiteral("B12345674");
       },
       {{9, 8}}},
      {"edited onto another's number",
       [](cDeclarante& d) {
         // The stored number belongs to a key other than 999, so the edit would leave two
         // declarants with the same number.
         d.Modo = cDeclarante::kAbierto;
         d.CODDEC = 999;
         d.NIF = QStringLiteral("B12345674");
       },
       {{9, 8}}},
      {"edited keeping its own number",
       [otro](cDeclarante& d) {
         // The row found is the declarant being edited, which does not count as a repeat.
         d.Modo = cDeclarante::kAbierto;
         d.CODDEC = otro;
         d.NIF = QStringLiteral("B12345674");
       },
       {}},
  };
  for (const Caso& caso : casos) {
    cDeclarante& d = objDeclarante();
    // The cases share one object, so each starts from a blank one. The mode goes first because the
    // reset acts on it. The reset also removes what the previous case left in fields that Completo
    // does not fill, such as a wrong NIFRepLegal.
    d.Modo = cDeclarante::kNinguno;
    d.InicializaDatos();
    Completo(d);
    caso.preparar(d);
    EXPECT_EQ(Validar(), caso.esperado) << caso.nombre;
  }
}

// ValidarDeclarante raises the flag on a repeat but does not lower it on a pass, so a caller that
// reuses its variable has to set it to false before each call.
TEST_F(DeclaranteTest, ARepeatedNumberSetsTheFlagAndNothingClearsIt) {
  Declarante(QStringLiteral("12345678Z"));
  cDeclarante& d = objDeclarante();
  Completo(d);
  d.Modo = cDeclarante::kNuevo;
  bool repetido = false;
  EXPECT_EQ(Validar(&repetido), (Fallos{{9, 8}}));
  EXPECT_TRUE(repetido);

  // This number is valid and not stored, so the check passes, and the flag that went in as true
  // comes out as true.
  d.NIF = QStringLiteral("00000000T");
  bool sigue = true;
  Valor errores;
  EXPECT_TRUE(d.ValidarDeclarante(true, sigue, errores));
  EXPECT_TRUE(sigue);
}

TEST_F(DeclaranteTest, AShownCheckNamesTheRepeatedNumberAndLeavesTheArgumentAlone) {
  Declarante(QStringLiteral("12345678Z"));
  cDeclarante& d = objDeclarante();
  Completo(d);
  d.Modo = cDeclarante::kNuevo;
  // Adds a second fault, so the list shows the order as well as the text: the missing town (group
  // 8) comes before the repeated number (group 9).
  d.Municipio.clear();
  QStringList filas;
  // The handler is registered before the check that opens the window. It copies the rows first and
  // then closes the window, so that the check can return.
  Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&](QWidget* lista) {
    const QTreeWidget* arbol = lista->findChild<QTreeWidget*>();
    for (int i = 0; i < arbol->topLevelItemCount(); ++i) filas << arbol->topLevelItem(i)->text(0);
    lista->close();
  });
  bool repetido = false;
  Valor errores = QStringLiteral("untouched");
  EXPECT_FALSE(d.ValidarDeclarante(false, repetido, errores));
  // The leading numbers are positions in the list, not fault codes: these two faults have codes 7
  // and 8.
  EXPECT_EQ(filas,
            (QStringList{QStringLiteral("1- Falta el nombre del municipio"),
                         QStringLiteral("2- Ya existe un declarante con el NIF 12345678Z")}));
  // A shown check reports through the window only, so the caller's value stays as it was, unlike
  // in a silent check.
  EXPECT_EQ(errores, Valor(QStringLiteral("untouched")));
}

TEST_F(DeclaranteTest, SavedAndLoadedAgainItKeepsPostcodeAndProvince) {
  cDeclarante& d = objDeclarante();
  d.Modo = cDeclarante::kNuevo;
  d.InicializaDatos();
  Completo(d);
  // The blanks around the number and after the letter test trimming: the stored number and the
  // reloaded letter are expected without them.
  d.NIF = QStringLiteral(" 12345678Z ");
  d.Letra = QStringLiteral("B ");
  d.NIFRepLegal = QStringLiteral("99999999R");
  d.Telefono = QStringLiteral("945000000");
  d.Modificado = true;
  const int32_t clave = d.GuardarDeclarante();
  EXPECT_EQ(clave, Contar(QStringLiteral("SELECT max(CSDE) FROM TDeclarante")));
  // Saving returns the new key but does not put it in the object, which is why the key is assigned
  // by hand before loading.
  EXPECT_EQ(d.CODDEC, 0);
  EXPECT_FALSE(d.Modificado);
  EXPECT_EQ(Contar(QStringLiteral("SELECT codpostald FROM TDeclarante")), 1001);
  EXPECT_EQ(Contar(QStringLiteral("SELECT numerod FROM TDeclarante")), 0);
  EXPECT_EQ(bases_.ConsultarMod(QStringLiteral("SELECT dni_cifd FROM TDeclarante")),
            QStringLiteral("12345678Z"));

  // Blanks the object first, so that the values checked below can only come from the library. The
  // key is set after this reset because the reset zeroes CODDEC, and the second reset, now in open
  // mode, loads the row.
  d.Modo = cDeclarante::kNinguno;
  d.InicializaDatos();
  d.CODDEC = clave;
  d.Modo = cDeclarante::kAbierto;
  d.Modificado = true;
  d.InicializaDatos();
  EXPECT_FALSE(d.Modificado);
  EXPECT_EQ(d.CODDEC, clave);
  EXPECT_EQ(d.CPost, 1001);
  EXPECT_EQ(d.CodProvin, 1);
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.Letra, QStringLiteral("B"));
  EXPECT_EQ(d.Municipio, QStringLiteral("GASTEIZ"));
  EXPECT_EQ(d.NIFRepLegal, QStringLiteral("99999999R"));
  EXPECT_EQ(d.Telefono, QStringLiteral("945000000"));
  EXPECT_EQ(d.Siglas, QStringLiteral("CL"));
}

TEST_F(DeclaranteTest, ALoadBufferGivenIsReadWithoutTheLibrary) {
  // Slots 0 to 16 are filled below and slot 17 is left unset.
  Kendrum::Matriz b = Kendrum::Matriz::Vector(0, 17);
  const Valor ranuras[] = {77,  "X1234567L", "N",   "AV",       "D", 5,   "A",  "1",        "2",
                           "D", "20",        "018", "DONOSTIA", "T", "P", "TP", "99999999R"};
  for (int i = 0; i <= 16; ++i) b(i) = ranuras[i];
  cDeclarante& d = objDeclarante();
  d.Modo = cDeclarante::kAbierto;
  d.Procedencia = 1;
  // With no library at this path, a load that tried to read it would not get the values below.
  RutaMdbMod = bases_.Ruta(QStringLiteral("missing.mdb"));
  // The key comes from slot 0 of the buffer, 77, and not from the first argument. Province 20
  // followed by 018 gives postcode 20018.
  d.CargarDeclarante(1, Valor(b));
  EXPECT_EQ(d.CODDEC, 77);
  EXPECT_EQ(d.CodProvin, 20);
  EXPECT_EQ(d.CPost, 20018);
  EXPECT_EQ(d.Numero, 5);
  EXPECT_EQ(d.Municipio, QStringLiteral("DONOSTIA"));
  EXPECT_EQ(d.Modo, cDeclarante::kAbierto);
  EXPECT_EQ(d.Procedencia, 1);
}

TEST_F(DeclaranteTest, AResetByModeClearsOnlyWhatItOwns) {
  cDeclarante& d = objDeclarante();
  Completo(d);
  d.CODDEC = 5;
  d.Procedencia = 1;
  d.AbrirBorrar = 1;
  d.vBufferUltimos = Valor(QStringLiteral("kept"));
  d.Modificado = true;
  // In this mode the reset lowers Modificado and leaves the number and the key alone.
  d.Modo = 3;
  d.InicializaDatos();
  EXPECT_FALSE(d.Modificado);
  EXPECT_EQ(d.NIF, QStringLiteral("12345678Z"));
  EXPECT_EQ(d.CODDEC, 5);

  // In this mode the fields return to their defaults, with CL and province 20 rather than blanks.
  // Procedencia, AbrirBorrar and the list survive, so a caller has to reset those itself.
  d.Modo = cDeclarante::kNinguno;
  d.InicializaDatos();
  EXPECT_EQ(d.Siglas, QStringLiteral("CL"));
  EXPECT_EQ(d.CodProvin, 20);
  EXPECT_EQ(d.CPost, 0);
  EXPECT_EQ(d.CODDEC, 0);
  EXPECT_TRUE(d.NIF.isEmpty());
  EXPECT_TRUE(d.Municipio.isEmpty());
  EXPECT_EQ(d.Procedencia, 1);
  EXPECT_EQ(d.AbrirBorrar, 1);
  EXPECT_EQ(d.vBufferUltimos, Valor(QStringLiteral("kept")));
}

TEST_F(DeclaranteTest, DeletingTakesItsReturnsAndRecordsAndKeepsTheFields) {
  // The first declarant gets two returns, one of them with a record; the second gets one return
  // with one record. A count of 1 in each table then shows that just the first one's rows went.
  const int32_t clave = Declarante(QStringLiteral("12345678Z"), QStringLiteral("ACME"));
  const int32_t queda = Declarante(QStringLiteral("B12345674"));
  Declarado(Declaracion(clave, 2015, 3, "1", 1), QStringLiteral("00000000T"));
  Declaracion(clave, 2015, 4, "1", 1);
  Declarado(Declaracion(queda, 2015, 3, "1", 1), QStringLiteral("00000000T"));
  cDeclarante& d = objDeclarante();
  d.CODDEC = clave;
  d.Modo = cDeclarante::kAbierto;
  // Loads the name, so that finding it after the deletion shows that only the key was cleared.
  d.InicializaDatos();
  d.EliminarDeclarante();
  EXPECT_EQ(d.CODDEC, 0);
  EXPECT_EQ(d.nombre, QStringLiteral("ACME"));
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT CSDE FROM TDeclaraciones")), queda);
}

TEST_F(DeclaranteTest, DeletingADeclarantAnotherCopyDeletedIsFault3167AndDeletesNothing) {
  const int32_t clave = Declarante(QStringLiteral("12345678Z"));
  Declarante(QStringLiteral("B12345674"));
  // Removes the row behind the object's back, which still holds the key.
  bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE = %1").arg(clave));
  cDeclarante& d = objDeclarante();
  d.CODDEC = clave;
  try {
    d.EliminarDeclarante();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.Tabla(), QStringLiteral("TDeclarante"));
  }
  // A failed deletion keeps the key, while a successful one sets it to 0.
  EXPECT_EQ(d.CODDEC, clave);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
}

TEST_F(DeclaranteTest, TheFourNewestDeclarantsNewestFirst) {
  cDeclarante& d = objDeclarante();
  d.ObtenerUltimosDeclarantes();
  EXPECT_TRUE(d.vBufferUltimos.EsNulo());

  std::vector<int32_t> claves;
  for (const char* nif : {"11111111H", "22222222J", "33333333P", "44444444A", "55555555K"})
    claves.push_back(Declarante(QString::fromLatin1(nif)));
  d.ObtenerUltimosDeclarantes();
  const Kendrum::Matriz& filas = d.vBufferUltimos.matriz();
  ASSERT_EQ(filas.UBound(2), 4);
  // Keys were stored oldest first, so column 1 matches claves[4] (55555555K) and column 4 matches
  // claves[1] (22222222J). The oldest, 11111111H, is left out.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(filas(0, k).Entero32(), claves[5 - k]) << k;
  EXPECT_EQ(filas(1, 1).Texto(), QStringLiteral("55555555K"));

  d.ObtenerDeclarantes();
  EXPECT_EQ(d.vBufferDeclarantes.matriz().UBound(2), 5);
  EXPECT_EQ(d.vBufferDeclarantes.matriz()(1, 1).Texto(), QStringLiteral("11111111H"));
}

TEST_F(DeclaranteTest, AListThatCannotBeReadIsRaisedWithItsPlaceAndKeepsTheOldList) {
  cDeclarante& d = objDeclarante();
  // A marker that must survive: the list may be replaced only once the read has succeeded.
  d.vBufferUltimos = Valor(QStringLiteral("old"));
  RutaMdbMod = bases_.Ruta(QStringLiteral("missing.mdb"));
  try {
    d.ObtenerUltimosDeclarantes();
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_TRUE(
        f.Descripcion().startsWith(QStringLiteral("cDeclarante.ObtenerUltimosDeclarantes\r\n")))
        << f.Descripcion().toStdString();
  }
  EXPECT_EQ(d.vBufferUltimos, Valor(QStringLiteral("old")));
}

TEST_F(DeclaranteTest, TheRepeatedNumberIsAPrefixMatchAndEmptyFindsNothing) {
  const int32_t clave = Declarante(QStringLiteral("12345678Z"));
  cDeclarante& d = objDeclarante();
  // Without its letter the number still finds 12345678Z, as the stored number only has to begin
  // with it.
  d.NIF = QStringLiteral("12345678");
  EXPECT_EQ(d.DeclaranteRepetido(), clave);
  // An empty text is a prefix of every number, so it needs its own answer of 0.
  d.NIF.clear();
  EXPECT_EQ(d.DeclaranteRepetido(), 0);
  d.NIF = QStringLiteral("22222222J");
  EXPECT_EQ(d.DeclaranteRepetido(), 0);
}

}  // namespace
