/*
 * Carries out the operations on returns against the user database whose path is in mdbmod, which
 * has to be set before the first call. The public methods open that database through EnBase or
 * AbrirBase, then pass the work to a cTDeclaraciones filled with just the fields the operation
 * needs, or to helpers for records and detail lines. Deletes, copies and inserts run inside a
 * Transaccion that counts only once Confirmar is reached, so an exception on the way leaves the
 * data as it was. Nothing but the paths is kept between calls.
 */
#include "library/store/cDeclaraciones.h"

#include "library/data/Conversiones.h"
#include "library/data/EnBase.h"
#include "library/data/Fallo.h"
#include "library/store/DatosPropios.h"
#include "library/store/FilaEliminada.h"
#include "library/store/LectorLineasDetalle.h"
#include "library/store/cTDeclaraciones.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cDeclaraciones, "Kendrum.cDeclaraciones")

namespace {

// Shared by the copy and the save, so both map their arguments to the same columns. Both call it
// before EnBase: a lngDeclAnt that CLng cannot convert faults before the database is touched.
cTDeclaraciones Cabecera(int32_t lngCodDecla, int32_t lngSecDeci, int32_t lngEjercicio,
                         int32_t lngDeclarante, int16_t intPeriodo, const QString& intPerdad,
                         const QString& strSust, const QString& strCompl, const Valor& lngDeclAnt) {
  cTDeclaraciones t;
  t.datTDeclaraciones_CodDecla = lngCodDecla;
  t.datTDeclaraciones_Secdeci = lngSecDeci;
  t.datTDeclaraciones_Ejercicio = lngEjercicio;
  t.datTDeclaraciones_CodDecr = lngDeclarante;
  t.datTDeclaraciones_Periodo = intPeriodo;
  t.datTDeclaraciones_Periodicidad = intPerdad;
  t.datTDeclaraciones_Sustitutiva = strSust;
  t.datTDeclaraciones_Complementaria = strCompl;
  t.datTDeclaraciones_DAnt = CLng(lngDeclAnt);
  return t;
}

// Only the key is filled in and the other fields keep their defaults. That suits gateway calls
// that go by key, such as Borrar or ObtenerResumen, but not a write of the header.
cTDeclaraciones DeLaDeclaracion(int32_t lngDeclaracion) {
  cTDeclaraciones t;
  t.datTDeclaraciones_CodDecla = lngDeclaracion;
  return t;
}

}  // namespace

Valor cDeclaraciones::ObtenerDeclaraciones(int32_t lngDeclarante) {
  return ConLugar(QStringLiteral("cDeclaraciones.ObtenerDeclaraciones "), [&] {
    return EnBase(bd718mod, mdbmod,
                  [&] { return cTDeclaraciones().ObtenerDeclaraciones(lngDeclarante); });
  });
}

namespace {

// Own data, then records, then the return: all of it or none. The user
// database is open.
bool BorrarDeclaracion(int32_t csci) {
  // When BorrarTodas calls this, the transaction is nested in its own. Confirming here is then not
  // final: a failure on a later return still undoes this one.
  cConexionDAO::Transaccion transaccion(ConexionGlobal());
  BorrarDatosPropiosDeDeclaracion(csci);
  EliminarDeclarados(csci);
  // The answer is kept in a variable so that it is given only after Confirmar has succeeded.
  const bool borrada = DeLaDeclaracion(csci).Borrar();
  transaccion.Confirmar();
  return borrada;
}

}  // namespace

bool cDeclaraciones::EliminarDeclaracion(int32_t lngDeclaracion) {
  return EnBase(bd718mod, mdbmod, [&] { return BorrarDeclaracion(lngDeclaracion); });
}

bool cDeclaraciones::BorrarTodas(int32_t lngDeclarante) {
  return EnBase(bd718mod, mdbmod, [&] {
    // This outer transaction joins the single deletes into one unit. The list is read inside it
    // too, so the keys and the deletes belong to the same transaction.
    cConexionDAO::Transaccion transaccion(ConexionGlobal());
    const Valor lista = cTDeclaraciones().ObtenerDeclaraciones(lngDeclarante);
    // A declarant without returns gives null, not an empty table, and matriz() is not asked for in
    // that case. The method then confirms an empty transaction and answers true.
    if (!lista.EsNulo()) {
      const Matriz& tabla = lista.matriz();
      // The second index is the row and column 0 holds the key. Rows start at 1: with an upper
      // bound of 3, the returns in rows 1, 2 and 3 are deleted and row 0 is passed over. The bool
      // of each delete is ignored, so only an exception stops the loop.
      for (int fila = 1; fila <= tabla.UBound(2); ++fila) BorrarDeclaracion(CLng(tabla(0, fila)));
    }
    transaccion.Confirmar();
    return true;
  });
}

int32_t cDeclaraciones::DuplicarDeclaracion(int32_t lngCodDecla, int32_t lngSecDeci,
                                            int32_t lngEjercicio, int32_t lngDeclarante,
                                            int16_t intPeriodo, const QString& intPerdad,
                                            const QString& strSust, const QString& strCompl,
                                            const Valor& lngDeclAnt) {
  return ConLugar(QStringLiteral("cDeclaraciones.DuplicarDeclaracion "), [&] {
    cTDeclaraciones t = Cabecera(lngCodDecla, lngSecDeci, lngEjercicio, lngDeclarante, intPeriodo,
                                 intPerdad, strSust, strCompl, lngDeclAnt);
    return EnBase(bd718mod, mdbmod, [&] {
      // The new return exists only with all its records: a failed copy undoes
      // the insert too.
      cConexionDAO::Transaccion transaccion(ConexionGlobal());
      // The source is checked before the insert. Without this, a source deleted meanwhile would
      // look like a return without records, and the copy would end as a new, empty return instead
      // of a fault.
      ExigirDeclaracion(lngCodDecla);
      const int32_t nueva = t.Insertar();
      // The target key comes first and the source key second; swapping them would copy in the
      // wrong direction. A key of 0 or less copies nothing and is returned as it is.
      if (nueva > 0) DuplicarDeclarados(nueva, lngCodDecla);
      transaccion.Confirmar();
      return nueva;
    });
  });
}

int32_t cDeclaraciones::GuardarDeclaracion(int32_t lngCodDecla, int32_t lngSecDeci,
                                           int32_t lngEjercicio, int32_t lngDeclarante,
                                           int16_t intPeriodo, const QString& intPerdad,
                                           const QString& strSust, const QString& strCompl,
                                           const Valor& lngDeclAnt) {
  return ConLugar(QStringLiteral("cDeclaraciones.GuardarDeclaracion "), [&] {
    cTDeclaraciones t = Cabecera(lngCodDecla, lngSecDeci, lngEjercicio, lngDeclarante, intPeriodo,
                                 intPerdad, strSust, strCompl, lngDeclAnt);
    return EnBase(bd718mod, mdbmod, [&] {
      // With key 12 the row is rewritten and the method leaves here, before any transaction of its
      // own is opened. With 0 or -1 it goes on to the insert below.
      if (lngCodDecla >= 1) return t.Modificar();
      // The new key is read back as the highest one, inside the insert's
      // transaction.
      cConexionDAO::Transaccion transaccion(ConexionGlobal());
      const int32_t nueva = t.Insertar();
      transaccion.Confirmar();
      return nueva;
    });
  });
}

// The key is ignored and nothing is read, yet the call still goes through EnBase and so needs a
// usable mdbmod.
Valor cDeclaraciones::ObtenerTotalDeclarados(int32_t) {
  return ConLugar(QStringLiteral("cDeclaraciones.ObtenerTotalDeclarados "),
                  [&] { return EnBase(bd718mod, mdbmod, [] { return Valor(); }); });
}

// Here lngCodDecl is the key of the declarant, not of a return: it goes into CodDecr, and CodDecla
// stays at its default.
int32_t cDeclaraciones::ObtenerDeclaracion(int32_t lngCodDecl, int32_t lngEjercicio,
                                           int16_t intPeriodo, int16_t intPeriodicidad,
                                           int16_t intDeclAnt) {
  return ConLugar(QStringLiteral("cDeclaraciones.ObtenerDeclaracion "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      cTDeclaraciones t;
      t.datTDeclaraciones_CodDecr = lngCodDecl;
      t.datTDeclaraciones_Ejercicio = lngEjercicio;
      t.datTDeclaraciones_Periodo = intPeriodo;
      // The periodicity is held as text, so the number is written out without padding: 4 becomes
      // "4". DeclaracionExiste takes it as text already, and a caller must use the same form in
      // both.
      t.datTDeclaraciones_Periodicidad = QString::number(intPeriodicidad);
      t.datTDeclaraciones_DAnt = intDeclAnt;
      return t.ObtenerDeclaracion();
    });
  });
}

// Unlike ObtenerDeclaracion, this passes the Secdeci value and leaves the previous-return number
// unset, so the two can answer differently for the same declarant, year and period.
bool cDeclaraciones::DeclaracionExiste(int32_t lngDeclarante, int32_t lngEjercicio,
                                       int16_t intPeriodo, const QString& intPerdad,
                                       int32_t lngSecDeci) {
  return ConLugar(QStringLiteral("cDeclaraciones.DeclaracionExiste "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      cTDeclaraciones t;
      t.datTDeclaraciones_Secdeci = lngSecDeci;
      t.datTDeclaraciones_Ejercicio = lngEjercicio;
      t.datTDeclaraciones_CodDecr = lngDeclarante;
      t.datTDeclaraciones_Periodo = intPeriodo;
      t.datTDeclaraciones_Periodicidad = intPerdad;
      return t.DeclaracionExiste();
    });
  });
}

// Looks the key up directly in the table, without a gateway object, since no other column matters.
bool cDeclaraciones::ExisteDeclaracion(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cDeclaraciones.ExisteDeclaracion "), [&] {
    return EnBase(bd718mod, mdbmod,
                  [&] { return FilaExiste(kTablaDeclaraciones, lngDeclaracion); });
  });
}

Valor cDeclaraciones::ObtenerResumen(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cDeclaraciones.ObtenerResumen "), [&] {
    return EnBase(bd718mod, mdbmod,
                  [&] { return DeLaDeclaracion(lngDeclaracion).ObtenerResumen(); });
  });
}

Valor cDeclaraciones::ObtenerDetalles(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cDeclaraciones.ObtenerDetalles "), [&] {
    return EnBase(bd718mod, mdbmod,
                  [&] { return DeLaDeclaracion(lngDeclaracion).ObtenerDetalles(); });
  });
}

Valor cDeclaraciones::ImprimirDetalles(int32_t lngDeclaracion, const Valor& varBuffer,
                                       bool blnFichero) {
  return ConLugar(QStringLiteral("cDeclaraciones.ImprimirDetalles "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      return DeLaDeclaracion(lngDeclaracion).ImprimirDetalles(varBuffer, blnFichero);
    });
  });
}

std::unique_ptr<LectorLineasDetalle> cDeclaraciones::LeerLineasDetalle(int32_t lngDeclaracion,
                                                                       const Valor& varBuffer,
                                                                       int columna,
                                                                       bool blnFichero) {
  return ConLugar(QStringLiteral("cDeclaraciones.LeerLineasDetalle "), [&] {
    // AbrirBase is used instead of EnBase because the reader goes on reading after this method has
    // returned. The caller owns the reader and needs the database open for as long as it reads.
    AbrirBase(bd718mod, mdbmod);
    return std::make_unique<LectorLineasDetalle>(lngDeclaracion, varBuffer.matriz(), columna,
                                                 blnFichero);
  });
}

int64_t cDeclaraciones::ContarLineasDetalle(int32_t lngDeclaracion, const Valor& varBuffer) {
  return ConLugar(QStringLiteral("cDeclaraciones.ContarLineasDetalle "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      const Matriz& peticion = varBuffer.matriz();
      int64_t lineas = 0;
      // Each column of the request is counted on its own and both bounds are included: bounds 0 to
      // 2 add up three counts. The sum is 64-bit, so many large sections do not overflow it.
      for (int k = peticion.LBound(2); k <= peticion.UBound(2); ++k)
        lineas += LectorLineasDetalle::Cantidad(lngDeclaracion, peticion, k);
      return lineas;
    });
  });
}

}  // namespace Kendrum
