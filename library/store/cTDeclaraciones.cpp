/*
 * Reads and writes return headers in TDeclaraciones, with the object's properties serving as both
 * column values and search keys, so a caller sets them before the call. Text goes through
 * TextoGuardado when it is written and when it is searched for, so that both sides compare in the
 * same form. Insertar and Modificar raise a fault when the row they depend on is gone; Borrar does
 * not check.
 */
#include "library/store/cTDeclaraciones.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/FilaEliminada.h"
#include "library/store/TextoGuardado.h"

namespace Kendrum {

namespace {

// A column value with the type of its column, null kept.
Valor Tipado(const Valor& v, Valor::Tipo tipo) {
  // Nulls leave before the conversions, so an empty column stays null in the table.
  if (v.EsNulo()) return v;
  switch (tipo) {
    case Valor::Tipo::Entero16:
      return Valor(CInt(v));
    case Valor::Tipo::Entero32:
      return Valor(CLng(v));
    default:
      return Valor(CStr(v));
  }
}

}  // namespace

Valor cTDeclaraciones::ObtenerDeclaraciones(int32_t lngDeclarante) {
  return ConLugar(QStringLiteral("cTDeclaraciones.ObtenerDeclaraciones "), [&] {
    // The record count of each return comes with it, from the index on CSCI.
    auto rs = ConexionGlobal().openRecordset(
        QStringLiteral("SELECT d.CSCI, d.EJERCICIO, d.COMP, d.SUST, "
                       "(SELECT count(o.CSDO) FROM tOperadores o WHERE o.CSCI = d.CSCI), "
                       "d.PERNUM, d.PERDAD, d.DANT, d.SECDECI "
                       "FROM TDeclaraciones d WHERE d.CSDE = ? ORDER BY d.EJERCICIO, d.CSCI"),
        0, {lngDeclarante});
    using T = Valor::Tipo;
    // Matches the SELECT list position by position; index 4 is the record count. A column added to
    // the query needs its type here and a higher kColumnas.
    static constexpr T kTipos[] = {T::Entero32, T::Entero32, T::Texto,    T::Texto,   T::Entero32,
                                   T::Entero16, T::Texto,    T::Entero32, T::Entero32};
    constexpr int kColumnas = 9;
    // Fields run along the first dimension and returns along the second, the one that grows. The
    // counter is raised before a row is stored, so two returns fill positions 1 and 2, and
    // position 0 stays as created.
    Matriz tabla = Matriz::Tabla(0, kColumnas - 1, 0, 0);
    int fila = 0;
    for (; !rs->EsFin(); rs->MoveNext()) {
      tabla.RedimPreservar(++fila);
      for (int k = 0; k < kColumnas; ++k) tabla(k, fila) = Tipado(rs->ValorCampo(k), kTipos[k]);
    }
    rs->Close();
    return fila == 0 ? Valor::Null() : Valor(std::move(tabla));
  });
}

// When several returns match, the lowest key wins through ORDER BY. SECDECI, COMP and SUST take no
// part in the match.
int32_t cTDeclaraciones::ObtenerDeclaracion() {
  return ConLugar(QStringLiteral("cTDeclaraciones.ObtenerDeclaracion "), [&] {
    auto rs = ConexionGlobal().openRecordset(
        QStringLiteral("SELECT CSCI FROM TDeclaraciones WHERE CSDE = ? AND EJERCICIO = ? "
                       "AND PERNUM = ? AND PERDAD = ? AND DANT = ? ORDER BY CSCI"),
        0,
        {datTDeclaraciones_CodDecr, datTDeclaraciones_Ejercicio, datTDeclaraciones_Periodo,
         TextoGuardado(datTDeclaraciones_Periodicidad), datTDeclaraciones_DAnt});
    const int32_t clave = rs->EsFin() ? 0 : CLng(rs->ValorCampo(0));
    rs->Close();
    return clave;
  });
}

// In SQLite a plain ? takes the number after the highest one so far, so the marks after ?1 are 2
// to 8 and the eight values bind in list order. The declarant's key is given once and used twice,
// as CSDE and in the EXISTS test.
int32_t cTDeclaraciones::Insertar() {
  // The check and the insert are one statement: a declarant deleted by
  // another copy of the program never receives a return.
  const int insertadas = ConexionGlobal().execute(
      QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, SECDECI, COMP, "
                     "SUST, DANT) SELECT ?1, ?, ?, ?, ?, ?, ?, ? "
                     "WHERE EXISTS (SELECT 1 FROM TDeclarante WHERE CSDE = ?1)"),
      0,
      {datTDeclaraciones_CodDecr, datTDeclaraciones_Ejercicio, datTDeclaraciones_Periodo,
       TextoGuardado(datTDeclaraciones_Periodicidad), datTDeclaraciones_Secdeci,
       TextoGuardado(datTDeclaraciones_Complementaria),
       TextoGuardado(datTDeclaraciones_Sustitutiva), datTDeclaraciones_DAnt});
  // No row inserted means the EXISTS test failed.
  if (insertadas == 0) LanzarFilaEliminada(kTablaDeclarante, datTDeclaraciones_CodDecr);
  return Seleccion_MAX();
}

int32_t cTDeclaraciones::Modificar() {
  const int modificadas = ConexionGlobal().execute(
      QStringLiteral("UPDATE TDeclaraciones SET SECDECI = ?, EJERCICIO = ?, PERNUM = ?, "
                     "PERDAD = ?, CSDE = ?, COMP = ?, SUST = ?, DANT = ? WHERE CSCI = ?"),
      0,
      {datTDeclaraciones_Secdeci, datTDeclaraciones_Ejercicio, datTDeclaraciones_Periodo,
       TextoGuardado(datTDeclaraciones_Periodicidad), datTDeclaraciones_CodDecr,
       TextoGuardado(datTDeclaraciones_Complementaria),
       TextoGuardado(datTDeclaraciones_Sustitutiva), datTDeclaraciones_DAnt,
       datTDeclaraciones_CodDecla});
  // SQLite counts a matched row as changed even if its values stay the same, so 0 means that no
  // return has this key, not that there was nothing to alter.
  if (modificadas == 0) LanzarFilaEliminada(kTablaDeclaraciones, datTDeclaraciones_CodDecla);
  return datTDeclaraciones_CodDecla;
}

bool cTDeclaraciones::Borrar() {
  ConexionGlobal().execute(QStringLiteral("DELETE FROM TDeclaraciones WHERE CSCI = ?"), 0,
                           {datTDeclaraciones_CodDecla});
  // Also true when no return had the key.
  return true;
}

int32_t cTDeclaraciones::Seleccion_MAX() {
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT max(CSCI) FROM TDeclaraciones"));
  // max() over an empty table still gives one row, holding null, so the field can be read without
  // an EsFin test; the null becomes 0 below.
  const Valor maximo = rs->ValorCampo(0);
  rs->Close();
  return maximo.EsNulo() ? 0 : CLng(maximo);
}

// Compares SECDECI where ObtenerDeclaracion compares DANT, so the two can answer differently for
// the same properties.
bool cTDeclaraciones::DeclaracionExiste() {
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE SECDECI = ? AND CSDE = ? "
                     "AND EJERCICIO = ? AND PERNUM = ? AND PERDAD = ?"),
      0,
      {datTDeclaraciones_Secdeci, datTDeclaraciones_CodDecr, datTDeclaraciones_Ejercicio,
       datTDeclaraciones_Periodo, TextoGuardado(datTDeclaraciones_Periodicidad)});
  // count(*) gives one row even when nothing matches, so it is read straight away.
  const bool existe = CLng(rs->ValorCampo(0)) > 0;
  rs->Close();
  return existe;
}

}  // namespace Kendrum
