/*
 * Supplies the contents of code-and-description lists, each known by a short key. EsListaEscrita
 * tells the lists built here, which ListaEscrita returns as a table, from those read from the
 * database, for which ConsultaLista returns the statement in the chosen language.
 * OrdenarPorDescripcion sorts a table by the rules of that language, and OrdenadaPorDescripcion
 * names the keys whose order is by description. Tables have the code in column 0 and the
 * description in column 1, with entries from row 1.
 */
#include "program/shell/listas/ConsultasListas.h"

#include <QCollator>
#include <QList>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

#include "program/resources/TablaCadenas.h"
#include "program/shell/controles/NombresPeriodo.h"

namespace {

// One list's key and its statement in each language. In kConsultasPorMes the statement stops at
// the first comparison, and ConsultaLista adds the month and the rest.
struct Consultas {
  const char* clave;
  const char* castellano;
  const char* euskera;
};

// The lists read whole; sent exactly as written, trailing blanks included.
constexpr Consultas kConsultas[] = {
    {"SIGLAS", "Select Codigo, Cas From TSIGLASVIA ORDER BY Codigo",
     "Select Codigo, Eus From TSIGLASVIA ORDER BY Codigo"},
    {"PROV", "Select PRO_ID, PRO_CAS From TProvincias Order By PRO_CAS",
     "Select PRO_ID, PRO_EUS From TProvincias Order By PRO_EUS"},
    {"PAIS", "Select CODIGO, PAISCAS From TPaises Order By PAISCAS",
     "Select CODIGO, PAISEUS From TPaises Order By PAISEUS"},
    {"LIBRO", "Select codLibro, desC From tlibro ORDER BY codLibro",
     "Select codLibro, desE From tlibro ORDER BY codLibro"},
    {"CLAVE", "Select codClave, desC From tcni ORDER BY codClave",
     "Select codClave, desE From tcni ORDER BY codClave"},
    {"CEM", "Select PAISINT, PAISCAS From TPaises WHERE PAISINT <> '' Order By PAISCAS ",
     "Select PAISINT, PAISEUS From TPaises WHERE PAISINT <> '' Order By PAISEUS "},
    {"SI", "Select codSituInm, sitinmc From tsitinm Order By sitinmc ",
     "Select codSituInm, sitinme From tsitinm Order By sitinme "},
};

// The lists valid by month: an entry is listed from its first month up to,
// not including, its end month.
constexpr Consultas kConsultasPorMes[] = {
    {"MC", "Select codigo, descas From tmediocobro where valDesde <=",
     "Select codigo, deseus From tmediocobro where valDesde <="},
    {"OPE", "Select codOpe, desC From toperaciones where valDesde <=",
     "Select codOpe, desE From toperaciones where valDesde <="},
};

// Means of collection and payment are declared from 2014 on.
constexpr int kPrimerMesMediosCobro = 201401;

using Filas = QList<std::pair<QString, QString>>;

QString Cadena(int id) { return Texto(id).toUpper(); }

// PERIODO gives sixteen rows, twelve months and then four quarters; the other lists begin with an
// empty entry. An unknown key gives no rows.
Filas FilasEscritas(const QString& clave) {
  if (clave == u"PERIODO") {
    Filas filas;
    for (int16_t mes = 1; mes <= 12; ++mes)
      filas.append({QString::number(mes), NombrePeriodo(mes, 1).Texto()});
    // A quarter is identified by its last month, so 3, 6, 9 and 12 give the codes 1T to 4T.
    for (int16_t fin = 3; fin <= 12; fin += 3)
      filas.append({CodigoPeriodoLista(fin, 2), NombrePeriodo(fin, 2).Texto()});
    return filas;
  }
  if (clave == u"TIPO") return {{"", ""}, {"S", Cadena(235)}, {"C", Cadena(236)}};
  if (clave == u"MAR") return {{"", ""}, {"S", Cadena(497)}};
  if (clave == u"TOI") return {{"", ""}, {"A", Cadena(237)}, {"B", Cadena(238)}};
  if (clave == u"CD") return {{"", ""}, {"D", Cadena(239)}, {"R", Cadena(240)}};
  return {};
}

}  // namespace

// Year and two-digit month run together, as in 201403 for March 2014, the form in which
// kPrimerMesMediosCobro is written.
QString MesDeclaracion(int32_t ejercicio, int16_t periodo) {
  return QString::number(ejercicio) + FormatoDosDigitos(periodo);
}

// For OPE and 201403 the statement ends "valDesde <=201403 and valHasta >201403 ORDER BY codOpe".
// The month goes in unquoted, so it must be digits as MesDeclaracion builds them. A key found in
// neither table gives a null string.
QString ConsultaLista(const QString& clave, bool euskera, const QString& mes) {
  for (const Consultas& c : kConsultas)
    if (clave == QLatin1String(c.clave))
      return QString::fromUtf8(euskera ? c.euskera : c.castellano);
  for (const Consultas& c : kConsultasPorMes) {
    if (clave != QLatin1String(c.clave)) continue;
    const bool mediosCobro = clave == u"MC";
    // Compared as numbers: 201312 gives no statement, 201401 does. An empty month converts to 0
    // and gives none either.
    if (mediosCobro && mes.toLongLong() < kPrimerMesMediosCobro) return QString();
    return QString::fromUtf8(euskera ? c.euskera : c.castellano) + mes +
           QStringLiteral(" and valHasta >") + mes +
           (mediosCobro ? QStringLiteral(" ORDER BY codigo") : QStringLiteral(" ORDER BY codOpe"));
  }
  return QString();
}

// Must name the same keys as FilasEscritas: a key present only here would yield a table without
// entries.
bool EsListaEscrita(const QString& clave) {
  return clave == u"PERIODO" || clave == u"TIPO" || clave == u"MAR" || clave == u"TOI" ||
         clave == u"CD";
}

// The first index is the column and the second the row. Row 0 exists but is not filled here, so
// MAR, with two entries, has bounds 0 to 2, and an unknown key leaves row 0 alone.
Kendrum::Matriz ListaEscrita(const QString& clave) {
  const Filas filas = FilasEscritas(clave);
  Kendrum::Matriz tabla = Kendrum::Matriz::Tabla(0, 1, 0, static_cast<int>(filas.size()));
  for (int fila = 1; fila <= filas.size(); ++fila) {
    tabla(0, fila) = filas[fila - 1].first;
    tabla(1, fila) = filas[fila - 1].second;
  }
  return tabla;
}

// With periodicity 2 the period must be a quarter's last month: 9 gives 3T, 5 a null string. Any
// other periodicity is taken as monthly, so 5 gives 5, and a period outside 1 to 12 gives a null
// string.
QString CodigoPeriodoLista(int16_t periodo, int32_t periodicidad) {
  if (periodicidad == 2)
    return periodo % 3 == 0 && periodo >= 3 && periodo <= 12
               ? QString::number(periodo / 3) + QStringLiteral("T")
               : QString();
  return periodo >= 1 && periodo <= 12 ? QString::number(periodo) : QString();
}

// These are the keys whose statements in kConsultas order by the description column; the others
// order by code. A changed ORDER BY there needs a change here.
bool OrdenadaPorDescripcion(const QString& clave) {
  return clave == u"PROV" || clave == u"PAIS" || clave == u"CEM" || clave == u"SI";
}

// Sorts row numbers instead of rows, and stably, so descriptions that compare equal, for instance
// differing only in case, keep their incoming order. A value that is not an array comes back
// unchanged.
Kendrum::Valor OrdenarPorDescripcion(const Kendrum::Valor& tabla, bool euskera) {
  if (!tabla.EsMatriz()) return tabla;
  const Kendrum::Matriz& filas = tabla.matriz();
  QCollator orden(euskera ? QLocale(QLocale::Basque, QLocale::Spain)
                          : QLocale(QLocale::Spanish, QLocale::Spain));
  orden.setCaseSensitivity(Qt::CaseInsensitive);
  std::vector<int> indices;
  for (int fila = 1; fila <= filas.UBound(2); ++fila) indices.push_back(fila);
  std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) {
    return orden.compare(filas(1, a).Texto(), filas(1, b).Texto()) < 0;
  });
  // The copy brings over the bounds and row 0, which is not sorted. Rows are read from filas,
  // since those in ordenada may already be overwritten: with indices 3, 1, 2, row 1 receives old
  // row 3 before old row 1 is moved to row 2.
  Kendrum::Matriz ordenada = filas;
  for (size_t i = 0; i < indices.size(); ++i) {
    const int destino = static_cast<int>(i) + 1;
    for (int columna = filas.LBound(1); columna <= filas.UBound(1); ++columna)
      ordenada(columna, destino) = filas(columna, indices[i]);
  }
  return ordenada;
}
