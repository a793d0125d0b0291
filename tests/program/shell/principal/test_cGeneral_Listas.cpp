/*
 * Checks the lists of codes and descriptions that cGeneral loads from the database at RutaMdbLec
 * into tree widgets. A list is chosen by the key in the widget's tag, and its contents can also
 * depend on two pieces of shared state: the current return's year and period, and the interface
 * language. Most tests set that state and read the result through Lista(); others hand a table
 * built in memory to the display or sorting code.
 */
#include <QCollator>
#include <QLocale>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/listas/ConsultasListas.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/DeclaracionActualPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

class ListasTest : public ::testing::Test {
 protected:
  void SetUp() override { RutaMdbLec = bases_.lec(); }

  // The list `clave` as "code=text" entries.
  QStringList Lista(const QString& clave) {
    // A new widget for each call, so nothing remains from an earlier list. The tag has to be set
    // before InicializarListas(), which learns from it which list to load.
    QTreeWidget lista;
    lista.setColumnCount(1);
    PonerTag(&lista, clave);
    objGeneral().InicializarListas(&lista);
    QStringList filas;
    for (int i = 0; i < lista.topLevelItemCount(); ++i)
      filas << ClaveElemento(lista.topLevelItem(i)) + u'=' + lista.topLevelItem(i)->text(0);
    return filas;
  }

  // The current return's year and period, as the shell sees them.
  void Declaracion(int32_t ejercicio, int16_t periodo) {
    actual_.ejercicio = ejercicio;
    actual_.periodo = periodo;
  }

  DeclaracionActualPrueba actual_;
  Prueba::BasesPrueba bases_;
  IdiomaPrueba idioma_{kCastellano};
};

// An item's key is the letter c followed by the code, so province 20 is c20. An unknown or null
// key gives an empty list and no fault.
TEST_F(ListasTest, TheKeyIsReadInAnyCase) {
  const QStringList provincias = Lista(QStringLiteral("PROV"));
  EXPECT_GT(provincias.size(), 50);
  EXPECT_EQ(Lista(QStringLiteral("Prov")), provincias);
  EXPECT_TRUE(provincias.contains(QStringLiteral("c20=Gipuzkoa")));
  EXPECT_TRUE(Lista(QStringLiteral("NADA")).isEmpty());
  EXPECT_TRUE(Lista(QString()).isEmpty());
}

TEST_F(ListasTest, WrittenListsStartWithTheBlankChoice) {
  EXPECT_EQ(Lista(QStringLiteral("tipo")),
            (QStringList{"c=", "cS=SUSTITUTIVA", "cC=COMPLEMENTARIA"}));
  // From here to the end of the test the interface is in Basque; the codes stay the same and the
  // descriptions change.
  IdiomaPrueba euskera(kEuskera);
  EXPECT_EQ(Lista(QStringLiteral("TIPO")), (QStringList{"c=", "cS=ORDEZKOA", "cC=OSAGARRIA"}));
}

// Greece must appear under EL, the prefix used in intra-community tax numbers, and not under its
// ISO code GR. Andorra is not a member state and must be missing.
TEST_F(ListasTest, MemberStatesCarryTheirIntraCommunityCodeInEitherLanguage) {
  const QStringList estados = Lista(QStringLiteral("CEM"));
  EXPECT_TRUE(estados.contains(QStringLiteral("cEL=Grecia")));
  EXPECT_FALSE(estados.contains(QStringLiteral("cGR=Grecia")));
  EXPECT_TRUE(estados.filter(QStringLiteral("Andorra")).isEmpty());
  IdiomaPrueba euskera(kEuskera);
  EXPECT_TRUE(Lista(QStringLiteral("CEM")).contains(QStringLiteral("cEL=Grezia")));
}

// December 2013 and January 2014 are neighbouring months, so the change is caught right at its
// edge: MC goes from empty to filled, and OPE gains entries, among them Z.
TEST_F(ListasTest, ListsValidByMonthFollowTheCurrentReturn) {
  Declaracion(2013, 12);
  EXPECT_TRUE(Lista(QStringLiteral("MC")).isEmpty());
  const int operaciones2013 = Lista(QStringLiteral("OPE")).size();
  EXPECT_GT(operaciones2013, 0);

  Declaracion(2014, 1);
  const QStringList medios = Lista(QStringLiteral("mc"));
  EXPECT_FALSE(medios.isEmpty());
  EXPECT_TRUE(medios.contains(QStringLiteral("cF=Efectivo"))) << medios.join(u',').toStdString();
  const QStringList operaciones = Lista(QStringLiteral("OPE"));
  EXPECT_GT(operaciones.size(), operaciones2013);
  EXPECT_TRUE(operaciones.contains(QStringLiteral("cZ=Régimen especial del criterio de caja")));
}

TEST_F(ListasTest, AQueryWithoutRowsIsAnEmptyList) {
  // A year so far ahead that no operation is valid in it.
  Declaracion(99999, 1);
  EXPECT_TRUE(Lista(QStringLiteral("OPE")).isEmpty());
  QTreeWidget lista;
  // A query without rows gives a null value and not an empty table, so the display code has to
  // accept null.
  objGeneral().MostrarDatosLista(&lista, Kendrum::Valor::Null());
  EXPECT_EQ(lista.topLevelItemCount(), 0);
  EXPECT_TRUE(objGeneral()
                  .CargarResultado(QStringLiteral("Select PRO_ID From TProvincias WHERE 1 = 0"))
                  .EsNulo());
}

TEST_F(ListasTest, ACodeTwiceInOneListIsRefused) {
  // The first index picks the column, 0 for the code and 1 for the description. The second is the
  // row, and the data begin at row 1.
  Kendrum::Matriz tabla = Kendrum::Matriz::Tabla(0, 1, 0, 2);
  tabla(0, 1) = QStringLiteral("A");
  tabla(1, 1) = QStringLiteral("uno");
  tabla(0, 2) = QStringLiteral("A");
  tabla(1, 2) = QStringLiteral("dos");
  QTreeWidget lista;
  try {
    objGeneral().MostrarDatosLista(&lista, Kendrum::Valor(tabla));
    FAIL() << "no fault";
  } catch (const Kendrum::Fallo& f) {
    EXPECT_EQ(f.Numero(), 35602);
  }
  // The rows before the repeated one stay in the list: the first A is in, the second is refused.
  EXPECT_EQ(lista.topLevelItemCount(), 1);
}

// An unknown code gives an empty description. For the tax number, 12345678 leaves 14 when divided
// by 23, which stands for Z, so the same digits with A are refused.
TEST_F(ListasTest, DescriptionsOfSingleCodesAndTheTaxNumberCheck) {
  EXPECT_EQ(objGeneral().ObtenerProvincia(QStringLiteral("20")), QStringLiteral("GIPUZKOA"));
  EXPECT_TRUE(objGeneral().ObtenerVia(QStringLiteral("CL")).startsWith(QStringLiteral("CALLE")));
  EXPECT_TRUE(objGeneral().ObtenerProvincia(QStringLiteral("99")).isEmpty());
  EXPECT_TRUE(objGeneral().ValidaNifCif(QStringLiteral("12345678Z"), false));
  EXPECT_FALSE(objGeneral().ValidaNifCif(QStringLiteral("12345678A"), false));
  // A company number with a letter as its check. Digits 2, 4 and 6 add up to 6, the others doubled
  // and reduced to 9; 15 leaves a check of 5, which as a letter is E.
  EXPECT_TRUE(objGeneral().ValidaNifCif(QStringLiteral("A0012345E"), false));
}

// Provinces and countries come in the order a reader of the interface
// language expects: an accented initial with its base letter.
TEST_F(ListasTest, ProvincesAndCountriesAreOrderedAsTheLanguageReads) {
  // Takes the description out of an entry: "c05=Ávila" gives "Ávila".
  const auto texto = [](const QString& fila) { return fila.section(u'=', 1); };
  for (int32_t base : {kCastellano, kEuskera}) {
    SCOPED_TRACE(base);
    IdiomaPrueba idioma(base);
    // The expected order comes from Qt's own collation for the language. The Spanish base is 0, so
    // a base other than 0 picks Basque.
    QCollator orden(base ? QLocale(QLocale::Basque, QLocale::Spain)
                         : QLocale(QLocale::Spanish, QLocale::Spain));
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    for (const char* clave : {"PROV", "PAIS", "CEM", "SI"}) {
      const QStringList filas = Lista(QString::fromLatin1(clave));
      // Guards the loop below, which would pass without comparing anything on an empty list.
      ASSERT_GT(filas.size(), 3) << clave;
      // Comparing neighbours is enough to prove the whole order, and equal descriptions are
      // allowed.
      for (qsizetype i = 1; i < filas.size(); ++i)
        EXPECT_LE(orden.compare(texto(filas[i - 1]), texto(filas[i])), 0)
            << clave << ": " << filas[i - 1].toStdString() << " before " << filas[i].toStdString();
    }
    const QStringList provincias = Lista(QStringLiteral("PROV"));
    const qsizetype avila = provincias.indexOf(
        QStringLiteral("c05=") + (base ? QStringLiteral("Avila") : QStringLiteral("Ávila")));
    const qsizetype zaragoza = provincias.indexOf(QStringLiteral("c50=Zaragoza"));
    // indexOf() gives -1 for a missing entry, and -1 would pass the comparison with Zaragoza
    // below.
    ASSERT_GE(avila, 0);
    EXPECT_LT(avila, zaragoza) << "Ávila with the A's";
    EXPECT_LT(provincias.indexOf(QStringLiteral("c02=Albacete")), avila);
  }
}

// The rows go in as 50, 05, 02 and must come out as 02, 05, 50, each code still beside its
// description. The lower-case albacete comes before Ávila, so neither case nor accent may decide
// the order.
TEST(OrdenarPorDescripcion, KeepsEachCodeWithItsDescriptionAndANullTable) {
  Kendrum::Matriz tabla = Kendrum::Matriz::Tabla(0, 1, 0, 3);
  tabla(0, 1) = QStringLiteral("50");
  tabla(1, 1) = QStringLiteral("Zaragoza");
  tabla(0, 2) = QStringLiteral("05");
  tabla(1, 2) = QStringLiteral("Ávila");
  tabla(0, 3) = QStringLiteral("02");
  tabla(1, 3) = QStringLiteral("albacete");
  const Kendrum::Matriz ordenada = OrdenarPorDescripcion(Kendrum::Valor(tabla), false).matriz();
  QStringList filas;
  for (int fila = 1; fila <= 3; ++fila)
    filas << ordenada(0, fila).Texto() + u'=' + ordenada(1, fila).Texto();
  EXPECT_EQ(filas, (QStringList{"02=albacete", "05=Ávila", "50=Zaragoza"}));
  EXPECT_TRUE(OrdenarPorDescripcion(Kendrum::Valor::Null(), true).EsNulo());
  // Not all lists are sorted by description; this key is one that keeps the order of its query.
  EXPECT_FALSE(OrdenadaPorDescripcion(QStringLiteral("SIGLAS")));
  EXPECT_TRUE(OrdenadaPorDescripcion(QStringLiteral("PROV")));
}

}  // namespace
