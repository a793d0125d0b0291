/*
 * Collects the values that the printed form and the detail listing show, and gives access to the
 * detail lines themselves. CargarDatosImpreso and CargarCabeceraListado follow one path: the
 * declarant's buffer, then the row of the return in that declarant's list, then a copy field by
 * field into a plain structure. Library objects come from Crear, which sets both database paths
 * before any query. Nothing is kept here between calls, so every call reads the databases again.
 */
#include "program/output/impresion/CargaDatosImpresion.h"

#include "library/data/Conversiones.h"
#include "library/data/Registro.h"
#include "library/data/TablasUsuario.h"
#include "library/data/cDatosGenerales.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarante.h"
#include "library/store/cExportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/GestionarError.h"

using Kendrum::CInt;
using Kendrum::CLng;
using Kendrum::CStr;

namespace {

// Slots of the declarant's load buffer that the documents show.
enum RanuraDeclarante {
  // The numbers are positions in the buffer that CargarDeclarante fills, so they follow its layout
  // and cannot be renumbered here; slot 3 is not read.
  kNif = 1,
  kNombre = 2,
  kDomicilio = 4,
  kNumero = 5,
  kLetra = 6,
  kEscalera = 7,
  kPiso = 8,
  kMano = 9,
  kProvincia = 10,
  kRestoPostal = 11,
  kMunicipio = 12,
  kTelefono = 13,
};

// Columns of the declarant's returns list.
enum ColumnaDeclaracion {
  // These are first indexes of the list's matrix; the second index is the return's row, as in
  // tabla(kCsci, fila).
  kCsci = 0,
  kEjercicio = 1,
  kComplementaria = 2,
  kSustitutiva = 3,
  kRegistros = 4,
  kPeriodo = 5,
  kPeriodicidad = 6,
  kAnterior = 7,
  kSecuencia = 8,
};

// Sets the paths before handing the object over, so that a caller can query it in the same
// expression that creates it.
template <class T>
std::unique_ptr<T> Crear(const char* nombre) {
  auto objeto = Kendrum::Registro::Crear<T>(QString::fromLatin1(nombre));
  objeto->mdbmod = RutaMdbMod;
  objeto->mdblec = RutaMdbLec;
  return objeto;
}

// The cDeclarante object lasts only for its statement; what it read stays in `buffer`, and the
// matrix is returned by value.
Kendrum::Matriz Declarante(int32_t codDec) {
  Kendrum::Valor buffer;
  Crear<Kendrum::cDeclarante>("Kendrum.cDeclarante")->CargarDeclarante(codDec, buffer);
  return buffer.matriz();
}

// The row of return `codDecla` in the declarant's list, as a column index.
struct Declaracion {
  // Held by value because the list it comes from is local to BuscarDeclaracion. The references
  // that operator() answers point into this member and are good only while the Declaracion lives.
  Kendrum::Matriz tabla;
  int fila = 0;
  const Kendrum::Valor& operator()(int columna) const { return tabla(columna, fila); }
};

// Compares the number in column kCsci row by row and answers the first match. A null list and a
// list without the number both end in the fault, so callers always get a valid row.
Declaracion BuscarDeclaracion(int32_t codDec, int32_t codDecla) {
  const Kendrum::Valor lista =
      Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")->ObtenerDeclaraciones(codDec);
  if (!lista.EsNulo()) {
    const Kendrum::Matriz& tabla = lista.matriz();
    // Row 0 is not compared: with an upper bound of 3, rows 1, 2 and 3 are tried; with 0 the loop
    // does not run.
    for (int fila = 1; fila <= tabla.UBound(2); ++fila)
      if (CLng(tabla(kCsci, fila)) == codDecla) return {tabla, fila};
  }
  // Not among the declarant's returns: another copy of the program deleted it.
  LanzarFilaEliminada(Kendrum::kTablaDeclaraciones, codDecla);
}

// Goes through text, and toShort answers 0 for a text that is no number or does not fit 16 bits.
int16_t Periodicidad(const Declaracion& d) {
  return static_cast<int16_t>(CStr(d(kPeriodicidad)).toShort());
}

// The earlier return's number; a return that has none may hold no value.
int32_t Anterior(const Declaracion& d) {
  // The text is tested first so that CLng is not given an empty cell; 0 then means that there is
  // no earlier return.
  return d(kAnterior).Texto().isEmpty() ? 0 : CLng(d(kAnterior));
}

// The language is read at the moment of the call, so the name stays in that language even if
// BaseIdioma changes before printing.
QString NombreProvincia(const QString& codigo) {
  return Crear<Kendrum::cDatosGenerales>("Kendrum.cDatosGenerales")
      ->ObtenerNombreProvincia(codigo, BaseIdioma)
      .toUpper();
}

}  // namespace

DatosImpreso CargarDatosImpreso(int32_t codDec, int32_t codDecla,
                                const QString& fechaPresentacion) {
  return ConLugarYSalto(QStringLiteral("Imprimir.CargarDatosImpreso"), [&] {
    const Kendrum::Matriz b = Declarante(codDec);
    const Declaracion d = BuscarDeclaracion(codDec, codDecla);
    DatosImpreso datos;
    datos.NIF = CStr(b(kNif));
    datos.nombre = CStr(b(kNombre));
    datos.Domicilio = CStr(b(kDomicilio));
    datos.Numero = CLng(b(kNumero));
    datos.Letra = CStr(b(kLetra));
    datos.Escal = CStr(b(kEscalera));
    datos.Piso = CStr(b(kPiso));
    datos.Mano = CStr(b(kMano));
    datos.Telefono = CStr(b(kTelefono));
    datos.Municipio = CStr(b(kMunicipio));
    // The two parts are joined as text and only then converted: "48" and "001" give 48001, while
    // "01" and "005" give 1005, as a number keeps no leading zero. A text that is no number gives
    // 0.
    datos.CPost = (CStr(b(kProvincia)) + CStr(b(kRestoPostal))).toInt();
    datos.Provincia = NombreProvincia(CStr(b(kProvincia)));
    datos.Ejercicio = CLng(d(kEjercicio));
    datos.Periodo = CInt(d(kPeriodo));
    datos.Periodicidad = Periodicidad(d);
    datos.FechaPresentacion = fechaPresentacion;
    datos.NoDeclarados = CLng(d(kRegistros));
    datos.Complementaria = CStr(d(kComplementaria));
    datos.Sustitutiva = CStr(d(kSustitutiva));
    datos.DeclAnterior = Anterior(d);
    // Asked by return number alone, and last: BuscarDeclaracion has already thrown if the
    // declarant does not have this return.
    datos.Totales = Crear<Kendrum::cExportacion>("Kendrum.cExportacion")
                        ->ObtenerTotalesPorDeclaracion(codDecla);
    return datos;
  });
}

CabeceraListado CargarCabeceraListado(int32_t codDec, int32_t codDecla) {
  return ConLugarYSalto(QStringLiteral("Imprimir.CargarCabeceraListado"), [&] {
    const Kendrum::Matriz b = Declarante(codDec);
    const Declaracion d = BuscarDeclaracion(codDec, codDecla);
    CabeceraListado c;
    c.NIF = CStr(b(kNif));
    c.nombre = CStr(b(kNombre));
    c.Ejercicio = CLng(d(kEjercicio));
    c.Periodo = CInt(d(kPeriodo));
    c.Periodicidad = Periodicidad(d);
    c.SECDECI = CLng(d(kSecuencia));
    c.Complementaria = CStr(d(kComplementaria));
    c.Sustitutiva = CStr(d(kSustitutiva));
    c.DeclAnterior = Anterior(d);
    // Taken once here, so every page that shows this header carries the same moment however long
    // the listing takes.
    c.Momento = QDateTime::currentDateTime();
    return c;
  });
}

// The caller owns the reader. The cDeclaraciones object that made it ends with the statement, so
// the reader has to work without it.
std::unique_ptr<Kendrum::LectorLineasDetalle> LeerLineasDetalle(int32_t codDecla,
                                                                const Kendrum::Valor& peticion,
                                                                int columna, bool fichero) {
  return ConLugarYSalto(QStringLiteral("cListaDeclaraciones.LeerLineasDetalle"), [&] {
    return Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")
        ->LeerLineasDetalle(codDecla, peticion, columna, fichero);
  });
}

// The existence check costs a further call only when the count is 0; a count of 12 is answered at
// once.
int64_t ContarLineasDetalle(int32_t codDecla, const Kendrum::Valor& peticion) {
  return ConLugarYSalto(QStringLiteral("cListaDeclaraciones.ContarLineasDetalle"), [&] {
    const int64_t lineas = Crear<Kendrum::cDeclaraciones>("Kendrum.cDeclaraciones")
                               ->ContarLineasDetalle(codDecla, peticion);
    // No line: the return may be gone (another copy of the program deleted
    // it), and nothing is listed then.
    if (lineas == 0) ExigirDeclaracion(codDecla);
    return lineas;
  });
}
