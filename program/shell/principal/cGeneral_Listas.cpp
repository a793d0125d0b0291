// The lookup lists of cGeneral: what fills each list, the descriptions of
// single codes and the tax-number check, all read through the library.
#include <QFont>
#include <QTreeWidget>

#include <memory>

#include "library/data/Registro.h"
#include "library/data/cDatosGenerales.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/DeclaracionActual.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/TextoControl.h"
#include "program/shell/listas/ConsultasListas.h"
#include "program/shell/listas/ElementosLista.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/ventanas/Enganche.h"

namespace {

// Each call creates a new library object, so a caller that queries the reference database has to
// set mdblec on it first.
std::unique_ptr<Kendrum::cDatosGenerales> DatosGenerales() {
  return Kendrum::Registro::Crear<Kendrum::cDatosGenerales>(
      QStringLiteral("Kendrum.cDatosGenerales"));
}

// The month of the current return, for the lists valid by month.
QString MesDeclaracionActual() {
  const DeclaracionActual& declaracion = Enganche<DeclaracionActual>::Actual();
  return MesDeclaracion(declaracion.Ejercicio(), declaracion.Periodo());
}

}  // namespace

void cGeneral::InicializarListas(QTreeWidget* lsvLista) {
  const QString clave = Tag(lsvLista).toUpper();
  // A written list needs no database: its table comes from ListaEscrita, and the return keeps the
  // query below from running for it.
  if (EsListaEscrita(clave)) {
    QFont letra = lsvLista->font();
    letra.setPointSize(8);
    lsvLista->setFont(letra);
    MostrarDatosLista(lsvLista, ListaEscrita(clave));
    return;
  }
  // Only "MC" and "OPE" ask the current return for its month; for other keys the query gets an
  // empty month and the return is not touched.
  const bool porMes = clave == u"MC" || clave == u"OPE";
  const QString consulta =
      ConsultaLista(clave, BaseIdioma != 0, porMes ? MesDeclaracionActual() : QString());
  // An empty query means the key names no list, so the widget stays as it was.
  if (consulta.isEmpty()) return;
  const Kendrum::Valor filas = CargarResultado(consulta);
  MostrarDatosLista(lsvLista, OrdenadaPorDescripcion(clave)
                                  ? OrdenarPorDescripcion(filas, BaseIdioma != 0)
                                  : filas);
}

Kendrum::Valor cGeneral::CargarResultado(const QString& Cadena) {
  auto datos = DatosGenerales();
  datos->mdblec = RutaMdbLec;
  return datos->CargarResultado(Cadena);
}

void cGeneral::MostrarDatosLista(QTreeWidget* lst, const Kendrum::Valor& vResultado) {
  // Must come before matriz(): a query without rows gives a null value, not an empty table.
  if (vResultado.EsNulo()) return;
  const Kendrum::Matriz& tabla = vResultado.matriz();
  // The first index is the column, the second the row, and row 0 is skipped because data starts at
  // 1. With UBound(2) = 3, rows 1 to 3 are added; a code "28" gets the key "c28".
  for (int fila = 1; fila <= tabla.UBound(2); ++fila)
    AnadirElemento(lst, QStringLiteral("c") + tabla(0, fila).Texto(), tabla(1, fila).Texto());
}

QString cGeneral::ObtenerVia(const QString& strSiglas) {
  auto datos = DatosGenerales();
  datos->mdblec = RutaMdbLec;
  // The library takes the language offset itself here (0 or 10000), unlike ConsultaLista, which
  // takes a yes or no.
  return datos->ObtenerDescriVia(strSiglas, BaseIdioma);
}

QString cGeneral::ObtenerProvincia(const QString& strProvincia) {
  auto datos = DatosGenerales();
  datos->mdblec = RutaMdbLec;
  return datos->ObtenerNombreProvincia(strProvincia, BaseIdioma);
}

bool cGeneral::ValidaNifCif(const QString& Cadena, bool blnSinLetra) {
  return DatosGenerales()->ValidaNifCif(Cadena, blnSinLetra);
}
