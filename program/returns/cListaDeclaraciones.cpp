/*
 * Holds the header of the current return and runs the library's return operations on it, for the
 * declarant in objDeclarante(). Answers reach the fields only after a call succeeds. CodDecla is
 * both the key sent and the place where save, copy and delete put their outcome. Summary, details
 * and listing share ResumenRtados, so each fetch replaces the one before. SugerenciaNuevaDec
 * changes nothing until RellenarDeclaraciones has fetched a list with returns.
 */
#include "program/returns/cListaDeclaraciones.h"

#include <memory>

#include "library/data/Conversiones.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cExportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/returns/Modelos.h"
#include "program/returns/ObjetoLibreria.h"
#include "program/returns/ReglasDeclaracion.h"
#include "program/returns/cDeclarante.h"
#include "program/shell/dialogos/NotaEspera.h"
#include "program/shell/fallos/DescripcionError.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/MostrarListaErrores.h"

using Kendrum::Valor;

namespace {

std::unique_ptr<Kendrum::cDeclaraciones> Declaraciones() {
  return ObjetoLibreria<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones");
}

// Group of ResumenDeclaracion that counts every record of the return.
constexpr int kGrupoTodos = 4;

// Runs one library call of member `miembro`, its fault raised again with the
// member's location.
template <class F>
auto EnMiembro(const char* miembro, F&& cuerpo) {
  return ConLugarYSalto(QStringLiteral("cListaDeclaraciones.") + QLatin1String(miembro),
                        std::forward<F>(cuerpo));
}

}  // namespace

void cListaDeclaraciones::RellenarDeclaraciones() {
  // A null answer means no returns, and only then is the declarant itself checked. The check runs
  // inside the call, so a missing declarant leaves the old list in BufferDeclaraciones.
  BufferDeclaraciones = EnMiembro("RellenarDeclaraciones", [] {
    const int32_t declarante = objDeclarante().CODDEC;
    Valor lista = Declaraciones()->ObtenerDeclaraciones(declarante);
    // No returns: the declarant may be gone too.
    if (lista.EsNulo()) ExigirDeclarante(declarante);
    return lista;
  });
}

void cListaDeclaraciones::GuardarDeclaracion() {
  // CodDecla goes in as the key to save and comes back as the stored key, so saving a new return
  // twice does not send 0 again.
  CodDecla = EnMiembro("GuardarDeclaracion", [this] {
    return Declaraciones()->GuardarDeclaracion(CodDecla, SECDECI, Ejercicio, objDeclarante().CODDEC,
                                               Periodo, Periodicidad, Sustitutiva, Complementaria,
                                               Valor(DeclAnterior));
  });
}

void cListaDeclaraciones::EliminarDeclaracion() {
  const bool borrada = EnMiembro("EliminarDeclaracion", [this] {
    // A return already gone deletes nothing, which the user is told.
    ExigirDeclaracion(CodDecla);
    return Declaraciones()->EliminarDeclaracion(CodDecla);
  });
  CodDecla = borrada ? -1 : 0;
}

void cListaDeclaraciones::InicializarNueva() {
  CodDecla = 0;
  Ejercicio = 0;
  Periodo = 0;
  SECDECI = 0;
  DeclAnterior = 0;
  Periodicidad.clear();
  Complementaria.clear();
  Sustitutiva.clear();
}

bool cListaDeclaraciones::ValidarNuevaDeclaracion(bool silencioso) {
  const Valor errores = ErroresCabecera();
  if (errores.EsNulo()) return true;
  if (!silencioso) MostrarListaErrores(errores);
  return false;
}

Valor cListaDeclaraciones::ErroresCabecera() {
  Kendrum::Matriz fallos = Kendrum::NuevosErroresPorControl();
  const auto anadir = [&fallos](int16_t grupo, int16_t codigo) {
    Kendrum::AnadirErrorControl(fallos, grupo, codigo);
  };
  if (Ejercicio == 0) anadir(1, 9);
  if (Ejercicio < EjercicioMinimo || Ejercicio > EjercicioMaximo) anadir(2, 10);
  if (Periodo == 0) anadir(3, 11);
  if ((!Complementaria.isEmpty() || !Sustitutiva.isEmpty()) && DeclAnterior == 0) anadir(4, 22);
  // A return must come after the one it refers to: with previous return 3, sequence 3 is a fault
  // and 4 passes. Previous return 0 skips this test, so codes 22 and 86 cannot both appear.
  if (DeclAnterior > 0 && SECDECI <= DeclAnterior) anadir(4, 86);
  // An edited header may not take the place of another return either.
  const bool repetida = Modo == kNueva || Modo == kCopia ? DeclaracionExiste()
                        : Modo == kEdicion               ? OtraDeclaracionIgual()
                                                         : false;
  // For a new or copied header any match counts, as it has no stored row of its own; in edit mode
  // the row of CodDecla is left out, and in other modes no query is made.
  if (repetida) anadir(4, 17);
  if (SECDECI == 0) anadir(4, 18);
  return Kendrum::SinErroresControl(fallos) ? Valor::Null() : Valor(std::move(fallos));
}

void cListaDeclaraciones::DuplicarDeclaracion() {
  // CodDecla must hold the source key on entry. SugerenciaNuevaDec sets it to 0, so a caller that
  // moves the header first has to put the key back.
  CodDecla = EnMiembro("DuplicarDeclaracion", [this] {
    return Declaraciones()->DuplicarDeclaracion(CodDecla, SECDECI, Ejercicio,
                                                objDeclarante().CODDEC, Periodo, Periodicidad,
                                                Sustitutiva, Complementaria, Valor(DeclAnterior));
  });
}

void cListaDeclaraciones::SugerenciaNuevaDec(bool limpiar) {
  if (BufferDeclaraciones.EsNulo() || BufferDeclaraciones.EsVacio()) return;
  if (const auto siguiente = PeriodoSiguiente(Ejercicio, Periodo, Periodicidad)) {
    Ejercicio = siguiente->ejercicio;
    Periodo = siguiente->periodo;
  } else {
    // With no next period the marks go too, whatever limpiar says. The zero year and period make
    // ErroresCabecera report codes 9 and 11 until they are filled in.
    Ejercicio = 0;
    Periodo = 0;
    Complementaria.clear();
    Sustitutiva.clear();
    DeclAnterior = 0;
  }
  CodDecla = 0;
  if (limpiar) {
    DeclAnterior = 0;
    Complementaria.clear();
    Sustitutiva.clear();
  }
}

Valor cListaDeclaraciones::ObtenerTotalesPorDeclaracion() {
  return EnMiembro("ObtenerTotalesPorDeclaracion", [this] {
    Valor totales = ObjetoLibreria<Kendrum::cExportacion>("Kendrum.cExportacion")
                        ->ObtenerTotalesPorDeclaracion(CodDecla);
    SinRegistros(totales.matriz()(0).Texto().isEmpty());
    return totales;
  });
}

Valor cListaDeclaraciones::ObtenerDeclaradosPorDeclaracion() {
  // Lives until the function returns or a fault leaves it, so it covers both the fetch and the
  // check.
  const NotaEspera nota;
  return EnMiembro("ObtenerDeclaradosPorDeclaracion", [this] {
    Valor filas = ObjetoLibreria<Kendrum::cExportacion>("Kendrum.cExportacion")
                      ->ObtenerDeclaradosParaFichero(CodDecla);
    SinRegistros(filas.EsNulo());
    return filas;
  });
}

void cListaDeclaraciones::ObtenerResumen() {
  ResumenRtados = EnMiembro("ObtenerResumen", [this] {
    Valor resumen = Declaraciones()->ObtenerResumen(CodDecla);
    SinRegistros(Kendrum::CDbl(resumen.matriz()(kGrupoTodos, 0)) == 0);
    return resumen;
  });
}

void cListaDeclaraciones::ObtenerDetalles() {
  // Puts an array of another shape in the field the summary uses: the count tested here is in slot
  // 0, the summary's at (4, 0).
  ResumenRtados = EnMiembro("ObtenerDetalles", [this] {
    Valor detalles = Declaraciones()->ObtenerDetalles(CodDecla);
    SinRegistros(Kendrum::CDbl(detalles.matriz()(0)) == 0);
    return detalles;
  });
}

void cListaDeclaraciones::ImprimirDetalles(Valor peticion, bool fichero) {
  ResumenRtados = EnMiembro("ImprimirDetalles", [&] {
    Valor lineas = Declaraciones()->ImprimirDetalles(CodDecla, peticion, fichero);
    SinRegistros(lineas.matriz()(0, 0).EsVacio());
    return lineas;
  });
}

void cListaDeclaraciones::SinRegistros(bool vacia) const {
  // A stored return without records passes, and its empty answer goes on to the caller; when there
  // are records the lookup is skipped.
  if (vacia) ExigirDeclaracion(CodDecla);
}

bool cListaDeclaraciones::DeclaracionExiste() {
  return EnMiembro("DeclaracionExiste", [this] {
    return Declaraciones()->DeclaracionExiste(objDeclarante().CODDEC, Ejercicio, Periodo,
                                              Periodicidad, SECDECI);
  });
}

bool cListaDeclaraciones::OtraDeclaracionIgual() {
  const Valor tabla = EnMiembro("DeclaracionExiste", [] {
    return Declaraciones()->ObtenerDeclaraciones(objDeclarante().CODDEC);
  });
  if (tabla.EsNulo()) return false;
  const Kendrum::Matriz& filas = tabla.matriz();
  // Rows start at 1 and the column index comes first: 0 key, 1 year, 5 period, 6 periodicity, 8
  // sequence. When return 12 is edited, its own row is passed over even if identical, while return
  // 15 with the same four values answers true.
  for (int fila = 1; fila <= filas.UBound(2); ++fila) {
    if (Kendrum::CLng(filas(0, fila)) != CodDecla && Kendrum::CLng(filas(1, fila)) == Ejercicio &&
        Kendrum::CLng(filas(5, fila)) == Periodo &&
        Kendrum::Recortar(filas(6, fila).Texto()) == Periodicidad &&
        Kendrum::CLng(filas(8, fila)) == SECDECI)
      return true;
  }
  return false;
}
