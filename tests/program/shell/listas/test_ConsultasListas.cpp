/*
 * Pins the contents of the shell's choice lists: the exact SQL of those read from a table, the
 * rows of those written in the program, and the code that selects a return's period. The queries
 * are compared as text and are not run here. Descriptions depend on the language, which the
 * queries take as an argument and the written lists take from the setting IdiomaPrueba makes.
 */
#include <gtest/gtest.h>

#include "program/shell/listas/ConsultasListas.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

TEST(ConsultasListas, MeansOfPaymentAndOperationsAreFilteredByTheReturnsMonth) {
  // Year and month reach the query as one number, year * 100 + month: 2014 and 9 give 201409. An
  // entry counts from valDesde on and up to, but not including, valHasta. For 2013 the "MC" list
  // has no query at all, while "OPE" still has one.
  const struct {
    const char* clave;
    int32_t ejercicio;
    int16_t periodo;
    bool euskera;
    const char* consulta;
  } casos[] = {
      {"MC", 2013, 12, false, ""},
      {"MC", 2014, 1, false,
       "Select codigo, descas From tmediocobro where valDesde <=201401"
       " and valHasta >201401 ORDER BY codigo"},
      {"MC", 2014, 12, true,
       "Select codigo, deseus From tmediocobro where valDesde <=201412"
       " and valHasta >201412 ORDER BY codigo"},
      {"OPE", 2013, 3, false,
       "Select codOpe, desC From toperaciones where valDesde <=201303"
       " and valHasta >201303 ORDER BY codOpe"},
      {"OPE", 2014, 9, true,
       "Select codOpe, desE From toperaciones where valDesde <=201409"
       " and valHasta >201409 ORDER BY codOpe"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(ConsultaLista(QLatin1String(caso.clave), caso.euskera,
                            MesDeclaracion(caso.ejercicio, caso.periodo)),
              QLatin1String(caso.consulta))
        << caso.clave << " " << caso.ejercicio;
}

TEST(ConsultasListas, ListsReadWholeKeepTheirTrailingBlanks) {
  // These lists do not depend on the month, so an empty one is passed.
  EXPECT_EQ(ConsultaLista(QStringLiteral("SI"), false, {}),
            QStringLiteral("Select codSituInm, sitinmc From tsitinm Order By sitinmc "));
  EXPECT_EQ(
      ConsultaLista(QStringLiteral("CEM"), true, {}),
      QStringLiteral("Select PAISINT, PAISEUS From TPaises WHERE PAISINT <> '' Order By PAISEUS "));
  EXPECT_EQ(ConsultaLista(QStringLiteral("PROV"), false, {}),
            QStringLiteral("Select PRO_ID, PRO_CAS From TProvincias Order By PRO_CAS"));
  // A written list and an unknown key both give an empty query, so emptiness alone does not tell
  // them apart.
  EXPECT_TRUE(ConsultaLista(QStringLiteral("TIPO"), false, {}).isEmpty());
  EXPECT_TRUE(ConsultaLista(QStringLiteral("NADA"), false, {}).isEmpty());
}

// The rows of a written list as "code=description".
QStringList Filas(const char* clave) {
  // The matrix is addressed as (column, row), with the code in column 0 and the description in
  // column 1. Rows run from 1 up to and including the upper bound of the second dimension.
  const Kendrum::Matriz tabla = ListaEscrita(QLatin1String(clave));
  QStringList filas;
  for (int fila = 1; fila <= tabla.UBound(2); ++fila)
    filas << tabla(0, fila).Texto() + u'=' + tabla(1, fila).Texto();
  return filas;
}

TEST(ConsultasListas, WrittenListsInBothLanguages) {
  {
    IdiomaPrueba idioma(kCastellano);
    // A row with neither code nor description comes first, shown here as "=". The period list has
    // no such row.
    EXPECT_EQ(Filas("TIPO"), (QStringList{"=", "S=SUSTITUTIVA", "C=COMPLEMENTARIA"}));
    EXPECT_EQ(Filas("MAR"), (QStringList{"=", "S=CON CRITERIO DE CAJA"}));
    EXPECT_EQ(Filas("CD"), (QStringList{"=", "D=DESTINARARIO ", "R=REMITENTE"}));
    EXPECT_EQ(Filas("TOI").size(), 3);
    const QStringList periodos = Filas("PERIODO");
    // Twelve months and then four quarters, so the quarters sit at 12 to 15; the size must hold
    // before those places are read.
    ASSERT_EQ(periodos.size(), 16);
    EXPECT_EQ(periodos[0], QStringLiteral("1=ENERO"));
    EXPECT_EQ(periodos[11], QStringLiteral("12=DICIEMBRE"));
    EXPECT_EQ(periodos[12], QString::fromUtf8("1T=1\u00BATRIMESTRE"));
    EXPECT_EQ(periodos[15], QString::fromUtf8("4T=4\u00BATRIMESTRE"));
  }
  // Starts after the block above has ended the Castilian setting, so the two never overlap.
  IdiomaPrueba idioma(kEuskera);
  EXPECT_EQ(Filas("TIPO"), (QStringList{"=", "S=ORDEZKOA", "C=OSAGARRIA"}));
  const QStringList periodos = Filas("PERIODO");
  EXPECT_EQ(periodos[0], QStringLiteral("1=URTARRILA"));
  EXPECT_EQ(periodos[13], QStringLiteral("2T=2.HIRUHILEKOA"));
  EXPECT_TRUE(EsListaEscrita(QStringLiteral("TOI")));
  EXPECT_FALSE(EsListaEscrita(QStringLiteral("PROV")));
}

TEST(ConsultasListas, APeriodsCodeInThePeriodList) {
  // The second argument chooses months (1) or quarters (2). A quarter is named by its last month:
  // 3 gives 1T, 12 gives 4T, and 5 ends no quarter, so it gives nothing. Months outside 1 to 12
  // give nothing either.
  EXPECT_EQ(CodigoPeriodoLista(3, 1), QStringLiteral("3"));
  EXPECT_EQ(CodigoPeriodoLista(12, 1), QStringLiteral("12"));
  EXPECT_EQ(CodigoPeriodoLista(3, 2), QStringLiteral("1T"));
  EXPECT_EQ(CodigoPeriodoLista(12, 2), QStringLiteral("4T"));
  EXPECT_TRUE(CodigoPeriodoLista(5, 2).isEmpty());
  EXPECT_TRUE(CodigoPeriodoLista(0, 1).isEmpty());
  EXPECT_TRUE(CodigoPeriodoLista(13, 1).isEmpty());
}

}  // namespace
