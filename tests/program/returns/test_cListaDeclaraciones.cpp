/*
 * Exercises the shared cListaDeclaraciones object: checking a return's header, proposing the next
 * period, saving, listing, copying and deleting returns, and reading their totals and records. Two
 * keys decide what a call works on: CODDEC of the shared declarant, set by the fixture, and
 * CodDecla for the current return. The header fields describe the return to be checked or written.
 * Several calls change CodDecla or replace a result buffer, so the order of calls matters, and a
 * library failure has to leave both as they were.
 */
#include <QApplication>
#include <QTreeWidget>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "tests/program/returns/ModelosPrueba.h"
#include "tests/support/program/Modales.h"

using Kendrum::Valor;

namespace {

using Fallos = std::vector<std::pair<int, int>>;  // (group, code) in order

// Gives each test a stored declarant that is already the current one, along with helpers to fill a
// header and to read its faults.
class DeclaracionesTest : public ModelosPrueba {
 protected:
  // The base is set up first, since storing the declarant needs its library. Setting CODDEC makes
  // this declarant the owner of the returns that the list object reads and saves.
  void SetUp() override {
    ModelosPrueba::SetUp();
    declarante_ = Declarante(QStringLiteral("12345678Z"));
    objDeclarante().CODDEC = declarante_;
  }

  // An ordinary header that passes every check of a new return.
  static void Cabecera(cListaDeclaraciones& l, int32_t ejercicio = 2015, int16_t periodo = 6,
                       const char* periodicidad = "2", int32_t secuencia = 1) {
    // Sets the whole header, including the complementary and substitutive marks, so nothing
    // remains from an earlier case. Modo and CodDecla are left alone and belong to the caller.
    l.Ejercicio = ejercicio;
    l.Periodo = periodo;
    l.Periodicidad = QString::fromLatin1(periodicidad);
    l.SECDECI = secuencia;
    l.Complementaria.clear();
    l.Sustitutiva.clear();
    l.DeclAnterior = 0;
  }

  static Fallos Errores() {
    Fallos fallos;
    // A header without faults gives null rather than an empty array, so that is tested before the
    // array is read.
    const Valor errores = objListaDeclaraciones().ErroresCabecera();
    if (errores.EsNulo()) return fallos;
    const Kendrum::Matriz& m = errores.matriz();
    for (int k = m.LBound(2); k <= m.UBound(2); ++k)
      fallos.emplace_back(m(0, k).Entero32(), m(1, k).Entero32());
    return fallos;
  }

  // Key of the declarant stored in SetUp.
  int32_t declarante_ = 0;
};

TEST_F(DeclaracionesTest, HeaderChecksGiveTheirCodesAndGroupsInOrder) {
  // Two returns of the current declarant, for periods 3 and 6, and one of another declarant for
  // period 9. The cases collide with the first, edit either of the two, and show that the third
  // does not count.
  const int32_t existente = Declaracion(declarante_, 2015, 3, "2", 1);
  const int32_t otra = Declaracion(declarante_, 2015, 6, "2", 1);
  Declaracion(Declarante(QStringLiteral("B12345674")), 2015, 9, "2", 1);
  using L = cListaDeclaraciones;
  struct Caso {
    const char* nombre;
    std::function<void(L&)> preparar;
    Fallos esperado;
  };
  // Years 2009 to 2017 pass, and 2008 and 2018 are the first ones outside. Year 0 counts both as
  // missing (9) and as out of range (10). Cases on other rules mostly use period 12, which no
  // stored return has, so that code 17 does not mix in.
  const Caso casos[] = {
      {"year 2008", [](L& l) { Cabecera(l, 2008); }, {{2, 10}}},
      {"year 2009", [](L& l) { Cabecera(l, 2009); }, {}},
      {"year 2017", [](L& l) { Cabecera(l, 2017); }, {}},
      {"year 2018", [](L& l) { Cabecera(l, 2018); }, {{2, 10}}},
      {"year 0", [](L& l) { Cabecera(l, 0); }, {{1, 9}, {2, 10}}},
      {"no period", [](L& l) { Cabecera(l, 2015, 0); }, {{3, 11}}},
      {"sequence 0", [](L& l) { Cabecera(l, 2015, 12, "2", 0); }, {{4, 18}}},
      {"complementary without the earlier return",
       [](L& l) {
         Cabecera(l, 2015, 12);
         l.Complementaria = QStringLiteral("C");
       },
       {{4, 22}}},
      {"substitutive without the earlier return",
       [](L& l) {
         Cabecera(l, 2015, 12);
         l.Sustitutiva = QStringLiteral("S");
       },
       {{4, 22}}},
      {"sequence not above the earlier return",
       [](L& l) {
         // The sequence has to be greater than that of the earlier return: 3 against 3 fails, and
         // 4 against 3 passes in the next case.
         Cabecera(l, 2015, 12, "2", 3);
         l.Complementaria = QStringLiteral("C");
         l.DeclAnterior = 3;
       },
       {{4, 86}}},
      {"sequence above the earlier return",
       [](L& l) {
         Cabecera(l, 2015, 12, "2", 4);
         l.Complementaria = QStringLiteral("C");
         l.DeclAnterior = 3;
       },
       {}},
      {"new return like a stored one", [](L& l) { Cabecera(l, 2015, 3); }, {{4, 17}}},
      {"new return like another declarant's", [](L& l) { Cabecera(l, 2015, 9); }, {}},
      {"new return of another periodicity", [](L& l) { Cabecera(l, 2015, 3, "1"); }, {}},
      {"copy like a stored one",
       [](L& l) {
         // A copy is checked like a new return: the stored header it matches is a clash even
         // though the copy has no key yet.
         l.Modo = L::kCopia;
         Cabecera(l, 2015, 3);
         l.CodDecla = 0;
       },
       {{4, 17}}},
      {"edit onto another return",
       [otra](L& l) {
         // The header matches the return of period 3 while the key is that of period 6, so saving
         // would make two alike.
         l.Modo = L::kEdicion;
         Cabecera(l, 2015, 3);
         l.CodDecla = otra;
       },
       {{4, 17}}},
      {"edit keeping its own header",
       [existente](L& l) {
         // The match found is the return being edited, so it is not a clash.
         l.Modo = L::kEdicion;
         Cabecera(l, 2015, 3);
         l.CodDecla = existente;
       },
       {}},
      {"edit of an empty header",
       [existente](L& l) {
         // Each empty field gives its own fault, in group order. The empty periodicity adds none.
         l.Modo = L::kEdicion;
         Cabecera(l, 0, 0, "", 0);
         l.CodDecla = existente;
       },
       {{1, 9}, {2, 10}, {3, 11}, {4, 18}}},
      {"browsing makes no existence check",
       [](L& l) {
         // The same header as the clashing cases above, but in this mode it passes.
         l.Modo = L::kConsulta;
         Cabecera(l, 2015, 3);
       },
       {}},
  };
  for (const Caso& caso : casos) {
    L& l = objListaDeclaraciones();
    // Mode and key are set before each case because the object is shared and Cabecera does not
    // touch them; a case that needs others changes them itself.
    l.Modo = L::kNueva;
    l.CodDecla = 0;
    caso.preparar(l);
    EXPECT_EQ(Errores(), caso.esperado) << caso.nombre;
  }
}

TEST_F(DeclaracionesTest, OnlyACheckThatIsNotSilentShowsTheFaultList) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  // Period 0 is the only fault, so the window is expected to hold one row.
  Cabecera(l, 2015, 0);
  EXPECT_FALSE(l.ValidarNuevaDeclaracion(true));

  int filas = 0;
  // Registered after the silent check and before the shown one, whose window it has to close once
  // the rows are counted.
  Prueba::CuandoAparezca(QStringLiteral("frmListaErrores_718"), [&](QWidget* lista) {
    filas = lista->findChild<QTreeWidget*>()->topLevelItemCount();
    lista->close();
  });
  EXPECT_FALSE(l.ValidarNuevaDeclaracion(false));
  EXPECT_EQ(filas, 1);

  // With a valid header, a check that is not silent returns true as well.
  Cabecera(l);
  EXPECT_TRUE(l.ValidarNuevaDeclaracion(false));
}

TEST_F(DeclaracionesTest, TheNextPeriodIsProposedOnlyForADeclarantWithReturns) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  // The declarant has no returns yet, so the call has to leave the header, the key and the marks
  // as set here.
  Cabecera(l, 2014, 12, "2", 2);
  l.CodDecla = 9;
  l.Complementaria = QStringLiteral("C");
  l.DeclAnterior = 1;
  l.SugerenciaNuevaDec(true);
  EXPECT_EQ(l.Ejercicio, 2014);
  EXPECT_EQ(l.CodDecla, 9);
  EXPECT_EQ(l.Complementaria, QStringLiteral("C"));

  Declaracion(declarante_, 2014, 12, "2", 2);
  // The list is read again once a return exists, before a proposal is requested.
  l.RellenarDeclaraciones();
  // The header moves on from 2014/12 to 2015/3, a step of three months that carries into the next
  // year. The sequence stays, the key becomes 0 as for a new return, and with false the
  // complementary mark and the earlier return are kept.
  l.SugerenciaNuevaDec(false);
  EXPECT_EQ(l.Ejercicio, 2015);
  EXPECT_EQ(l.Periodo, 3);
  EXPECT_EQ(l.Periodicidad, QStringLiteral("2"));
  EXPECT_EQ(l.SECDECI, 2);
  EXPECT_EQ(l.CodDecla, 0);
  EXPECT_EQ(l.Complementaria, QStringLiteral("C"));
  EXPECT_EQ(l.DeclAnterior, 1);

  // The step starts from the header's own period, 3, and gives 6; starting from the stored 2014/12
  // would give 3 again. With true the marks are cleared.
  l.SugerenciaNuevaDec(true);
  EXPECT_EQ(l.Periodo, 6);
  EXPECT_TRUE(l.Complementaria.isEmpty());
  EXPECT_EQ(l.DeclAnterior, 0);

  // The next period would fall in 2018, beyond the last year accepted. Year and period become 0
  // instead, and the marks are cleared even with false, while periodicity and sequence remain.
  Cabecera(l, 2017, 12, "1", 4);
  l.Sustitutiva = QStringLiteral("S");
  l.DeclAnterior = 2;
  l.SugerenciaNuevaDec(false);
  EXPECT_EQ(l.Ejercicio, 0);
  EXPECT_EQ(l.Periodo, 0);
  EXPECT_TRUE(l.Sustitutiva.isEmpty());
  EXPECT_EQ(l.DeclAnterior, 0);
  EXPECT_EQ(l.Periodicidad, QStringLiteral("1"));
  EXPECT_EQ(l.SECDECI, 4);
}

TEST_F(DeclaracionesTest, SavingANewReturnThenListingIt) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  Cabecera(l, 2016, 9, "2", 1);
  l.Complementaria = QStringLiteral("C");
  l.DeclAnterior = 0;
  l.GuardarDeclaracion();
  EXPECT_EQ(l.CodDecla, Contar(QStringLiteral("SELECT max(CSCI) FROM TDeclaraciones")));
  // The three columns joined give C, nothing and 2. In standard SQL a null in SUST would make the
  // whole result null, so this also shows that an unset mark is stored as empty text.
  EXPECT_EQ(
      bases_.ConsultarMod(QStringLiteral("SELECT COMP || SUST || PERDAD FROM TDeclaraciones")),
      QStringLiteral("C2"));

  l.RellenarDeclaraciones();
  // Each column is one return, counted from 1, with the key in row 0, the year in row 1 and the
  // period in row 5.
  const Kendrum::Matriz& filas = l.BufferDeclaraciones.matriz();
  ASSERT_EQ(filas.UBound(2), 1);
  EXPECT_EQ(filas(0, 1).Entero32(), l.CodDecla);
  EXPECT_EQ(filas(1, 1).Entero32(), 2016);
  EXPECT_EQ(filas(5, 1).Entero32(), 9);

  // The first save left its key in CodDecla, so the second one changes that same return instead of
  // adding another.
  const int32_t clave = l.CodDecla;
  l.Ejercicio = 2017;
  l.GuardarDeclaracion();
  EXPECT_EQ(l.CodDecla, clave);
  EXPECT_EQ(Contar(QStringLiteral("SELECT EJERCICIO FROM TDeclaraciones")), 2017);
}

TEST_F(DeclaracionesTest, DeletingLeavesMinusOneAndTakesTheRecords) {
  const int32_t borrar = Declaracion(declarante_, 2015, 3, "2", 1);
  const int32_t queda = Declaracion(declarante_, 2015, 6, "2", 1);
  Declarado(borrar, QStringLiteral("00000000T"));
  Declarado(queda, QStringLiteral("00000000T"));
  cListaDeclaraciones& l = objListaDeclaraciones();
  l.CodDecla = borrar;
  l.EliminarDeclaracion();
  // The key becomes -1 here, unlike the 0 that a deleted declarant leaves, so code that tests for
  // a current return has to allow for both values.
  EXPECT_EQ(l.CodDecla, -1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 1);
  EXPECT_EQ(Contar(QStringLiteral("SELECT CSCI FROM tOperadores")), queda);
}

TEST_F(DeclaracionesTest, ACopyTakesTheRecordsAndLeavesTheSourceAlone) {
  const int32_t origen = Declaracion(declarante_, 2015, 3, "2", 1);
  Declarado(origen, QStringLiteral("00000000T"));
  Declarado(origen, QStringLiteral("12345678Z"));
  cListaDeclaraciones& l = objListaDeclaraciones();
  // The header fields describe the copy, while CodDecla still names the source. The call reads the
  // records through that key and then replaces it with the key of the copy.
  Cabecera(l, 2015, 6, "2", 1);
  l.CodDecla = origen;
  l.DuplicarDeclaracion();
  EXPECT_GT(l.CodDecla, origen);
  EXPECT_EQ(
      Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(l.CodDecla)),
      2);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(origen)),
            2);
  // The source keeps period 3, and only the copy takes period 6 from the header.
  EXPECT_EQ(Contar(QStringLiteral("SELECT PERNUM FROM TDeclaraciones WHERE CSCI = %1").arg(origen)),
            3);
  EXPECT_EQ(
      Contar(QStringLiteral("SELECT PERNUM FROM TDeclaraciones WHERE CSCI = %1").arg(l.CodDecla)),
      6);
}

TEST_F(DeclaracionesTest, TotalsAndCountsOfTheCurrentReturn) {
  const int32_t csci = Declaracion(declarante_, 2015, 3, "2", 1);
  Declarado(csci, QStringLiteral("00000000T"));
  cListaDeclaraciones& l = objListaDeclaraciones();
  l.CodDecla = csci;
  // Both calls write to ResumenRtados in different shapes: the counts are a vector and the totals
  // a table with two indexes. A reader has to know which call came last.
  l.ObtenerDetalles();
  EXPECT_EQ(l.ResumenRtados.matriz()(0).Entero32(), 1);
  EXPECT_EQ(l.ResumenRtados.matriz()(1).Entero32(), 1);
  l.ObtenerResumen();
  EXPECT_EQ(l.ResumenRtados.matriz()(4, 0).Entero32(), 1);
}

TEST_F(DeclaracionesTest, TheRecordsForTheFileComeWithANoteThatCloses) {
  const int32_t csci = Declaracion(declarante_, 2015, 3, "2", 1);
  cListaDeclaraciones& l = objListaDeclaraciones();
  l.CodDecla = csci;
  // A return that exists but has no records gives null, not an empty array and not a fault.
  EXPECT_TRUE(l.ObtenerDeclaradosPorDeclaracion().EsNulo());
  Declarado(csci, QStringLiteral("00000000T"));
  Declarado(csci, QStringLiteral("12345678Z"));
  EXPECT_EQ(l.ObtenerDeclaradosPorDeclaracion().matriz().UBound(2), 2);
  // Qt returns null here only when no override cursor is left, so a busy cursor set during the
  // read has to be restored.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The note's window may still exist, but it must not be visible.
  for (QWidget* ventana : QApplication::topLevelWidgets())
    EXPECT_FALSE(ventana->objectName() == QStringLiteral("frmMsgBox_718") && ventana->isVisible());
}

// The library answers for a return or declarant that another copy of the
// program deleted as for one without records or returns: the model tells
// them apart, and a deleted one is fault 3167 naming its table. Each case
// runs once on a return without records of a declarant without other
// returns (no fault), then again once the other copy deleted both.
TEST_F(DeclaracionesTest, AReturnOrDeclarantAnotherCopyDeletedIsFault3167NamingItsTable) {
  using L = cListaDeclaraciones;
  struct Caso {
    const char* nombre;
    std::function<void(L&)> operar;
    const char* tabla;
  };
  const Caso casos[] = {
      {"totals", [](L& l) { l.ObtenerResumen(); }, "TDeclaraciones"},
      {"counts", [](L& l) { l.ObtenerDetalles(); }, "TDeclaraciones"},
      {"detail lines",
       [](L& l) {
         // A request with a single column. Rows 0 to 2 are filled and row 3 is left unset.
         Kendrum::Matriz peticion = Kendrum::Matriz::Tabla(0, 3, 0, 0);
         peticion(0, 0) = Valor("exp");
         peticion(1, 0) = Valor(int32_t{0});
         peticion(2, 0) = Valor(int32_t{0});
         l.ImprimirDetalles(Valor(std::move(peticion)), false);
       },
       "TDeclaraciones"},
      {"file totals", [](L& l) { l.ObtenerTotalesPorDeclaracion(); }, "TDeclaraciones"},
      {"file rows", [](L& l) { l.ObtenerDeclaradosPorDeclaracion(); }, "TDeclaraciones"},
      {"delete", [](L& l) { l.EliminarDeclaracion(); }, "TDeclaraciones"},
      {"list of the declarant's returns", [](L& l) { l.RellenarDeclaraciones(); }, "TDeclarante"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each pass stores its own pair, because the previous pass ended by deleting both.
    const int32_t declarante = Declarante(QStringLiteral("B12345674"));
    const int32_t declaracion = Declaracion(declarante, 2015, 3, "2", 1);
    cListaDeclaraciones& l = objListaDeclaraciones();
    objDeclarante().CODDEC = declarante;
    l.CodDecla = declaracion;
    // The list of a declarant without returns.
    if (caso.tabla == std::string_view("TDeclarante"))
      bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
    EXPECT_NO_THROW(caso.operar(l));
    // The first run of the delete case leaves -1 in CodDecla, so the key is put back for the
    // second run.
    l.CodDecla = declaracion;
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclaraciones"));
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE = %1").arg(declarante));
    try {
      caso.operar(l);
      // Unlike FAIL, this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "no fault";
    } catch (const Kendrum::Fallo& f) {
      EXPECT_EQ(f.Numero(), Kendrum::FalloDeclaracionNoExiste) << f.what();
      EXPECT_EQ(f.Tabla(), QLatin1String(caso.tabla));
    }
    // A refused operation keeps the key, even in the delete case, which would set it to -1 on
    // success.
    EXPECT_EQ(l.CodDecla, declaracion);
  }
}

TEST_F(DeclaracionesTest, ALibraryFaultIsRaisedWithTheMemberAndChangesNothing) {
  cListaDeclaraciones& l = objListaDeclaraciones();
  // The old list and key 12 are markers: both must be unchanged after the two failed calls.
  l.BufferDeclaraciones = Valor(QStringLiteral("old"));
  l.CodDecla = 12;
  RutaMdbMod = bases_.Ruta(QStringLiteral("missing.mdb"));
  // Runs a call and returns the first line of its fault's description, which names the class and
  // member. An empty text means that no fault was thrown, so the comparisons below then fail.
  const auto lugar = [](const std::function<void()>& cuerpo) {
    try {
      cuerpo();
    } catch (const Kendrum::Fallo& f) {
      return f.Descripcion().section(QStringLiteral("\r\n"), 0, 0);
    }
    return QString();
  };
  EXPECT_EQ(lugar([&] { l.RellenarDeclaraciones(); }),
            QStringLiteral("cListaDeclaraciones.RellenarDeclaraciones"));
  EXPECT_EQ(lugar([&] { l.GuardarDeclaracion(); }),
            QStringLiteral("cListaDeclaraciones.GuardarDeclaracion"));
  EXPECT_EQ(l.BufferDeclaraciones, Valor(QStringLiteral("old")));
  EXPECT_EQ(l.CodDecla, 12);
}

}  // namespace
