/*
 * Reads and writes single rows of TDeclarante through ConexionGlobal(), with the object's own
 * fields as the row buffer. Insertar and Modificar take their parameters from Columnas(), and
 * Seleccionar fills the same fields back by column position. datTDeclarante_CSDE is the row key,
 * so it must be set before Borrar, Modificar or Seleccionar is called. The remaining methods are
 * lookups that leave the fields unchanged.
 */
#include "library/store/cTDeclarante.h"

#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/ResultadosConsulta.h"
#include "library/data/cConexionDAO.h"
#include "library/store/FilaEliminada.h"
#include "library/store/TextoGuardado.h"

namespace Kendrum {

namespace {

// The order is shared by position with Columnas(), the SET list of Modificar and the indices in
// Seleccionar. A column added or moved here must change in all of them, along with the
// placeholders of Insertar.
const QString kColumnas = QStringLiteral(
    "dni_cifd, nombred, viad, domiciliod, numerod, letrad, escalerad, pisod, manod, "
    "codpostald, municipiod, telefonod, nombrepd, telefonopd, nrep");

// LIKE pattern that matches exactly the texts beginning with `prefijo`.
QString PatronPrefijo(const QString& prefijo) {
  QString patron;
  patron.reserve(prefijo.size() + 1);
  for (const QChar c : prefijo) {
    // Escapes the LIKE wildcards and the escape character itself: A_1 becomes A\_1%, where the
    // underscore matches only an underscore. This relies on the ESCAPE clause in ExisteNif.
    if (c == u'\\' || c == u'%' || c == u'_') patron += u'\\';
    patron += c;
  }
  return patron + u'%';
}

}  // namespace

QVariantList cTDeclarante::Columnas() const {
  return {TextoGuardado(datTDeclarante_dni_cifd),
          TextoGuardado(datTDeclarante_nombred),
          TextoGuardado(datTDeclarante_viad),
          TextoGuardado(datTDeclarante_domiciliod),
          datTDeclarante_numerod,
          TextoGuardado(datTDeclarante_letrad),
          TextoGuardado(datTDeclarante_escalerad),
          TextoGuardado(datTDeclarante_pisod),
          TextoGuardado(datTDeclarante_manod),
          datTDeclarante_codpostald,
          TextoGuardado(datTDeclarante_municipiod),
          TextoGuardado(datTDeclarante_telefonod),
          TextoGuardado(datTDeclarante_nombrepd),
          TextoGuardado(datTDeclarante_telefonopd),
          TextoGuardado(datTDeclarante_dnirepd)};
}

bool cTDeclarante::Insertar() {
  // The key is not part of the statement, and datTDeclarante_CSDE keeps its earlier value
  // afterwards.
  ConexionGlobal().execute(
      QStringLiteral("INSERT INTO TDeclarante (") + kColumnas +
          QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      0, Columnas());
  return true;
}

bool cTDeclarante::Borrar() {
  ConexionGlobal().execute(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE = ?"), 0,
                           {datTDeclarante_CSDE});
  // The row count is ignored, so the answer is true even when no row had the key.
  return true;
}

bool cTDeclarante::Modificar() {
  if (datTDeclarante_CSDE < 1) return false;
  QVariantList parametros = Columnas();
  // The key goes last because the WHERE placeholder follows the fifteen of the SET list.
  parametros << datTDeclarante_CSDE;
  const int modificadas = ConexionGlobal().execute(
      QStringLiteral("UPDATE TDeclarante SET dni_cifd = ?, nombred = ?, viad = ?, domiciliod = ?, "
                     "numerod = ?, letrad = ?, escalerad = ?, pisod = ?, manod = ?, "
                     "codpostald = ?, municipiod = ?, telefonod = ?, nombrepd = ?, "
                     "telefonopd = ?, nrep = ? WHERE CSDE = ?"),
      0, parametros);
  if (modificadas == 0) LanzarFilaEliminada(kTablaDeclarante, datTDeclarante_CSDE);
  return true;
}

bool cTDeclarante::Seleccionar() {
  if (datTDeclarante_CSDE < 1) return false;
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT ") + kColumnas + QStringLiteral(" FROM TDeclarante WHERE CSDE = ?"), 0,
      {datTDeclarante_CSDE});
  if (rs->EsFin()) {
    // Closed here because the fault leaves the method before the Close at its end.
    rs->Close();
    LanzarFilaEliminada(kTablaDeclarante, datTDeclarante_CSDE);
  }
  // Stored texts come back as they are, acute accents included.
  const auto texto = [&](int k) { return Recortar(CStr(rs->ValorCampo(k))); };
  // The last four columns skip Recortar and keep the text as CStr gives it.
  const auto tal = [&](int k) { return CStr(rs->ValorCampo(k)); };
  const auto numero = [&](int k) { return CLng(rs->ValorCampo(k)); };
  datTDeclarante_dni_cifd = texto(0);
  datTDeclarante_nombred = texto(1);
  datTDeclarante_viad = texto(2);
  datTDeclarante_domiciliod = texto(3);
  datTDeclarante_numerod = numero(4);
  datTDeclarante_letrad = texto(5);
  datTDeclarante_escalerad = texto(6);
  datTDeclarante_pisod = texto(7);
  datTDeclarante_manod = texto(8);
  datTDeclarante_codpostald = numero(9);
  datTDeclarante_municipiod = texto(10);
  datTDeclarante_telefonod = tal(11);
  datTDeclarante_nombrepd = tal(12);
  datTDeclarante_telefonopd = tal(13);
  datTDeclarante_dnirepd = tal(14);
  rs->Close();
  return true;
}

int32_t cTDeclarante::MaxDeclarante() {
  auto rs = ConexionGlobal().openRecordset(QStringLiteral("SELECT max(CSDE) FROM TDeclarante"));
  // An aggregate without GROUP BY yields one row even on an empty table, so EsFin need not be
  // asked; the value is then null and the answer 0.
  const Valor maximo = rs->ValorCampo(0);
  rs->Close();
  return maximo.EsNulo() ? 0 : CLng(maximo);
}

Valor cTDeclarante::ObtenerDeclarantes() {
  return ConLugar(QStringLiteral("cTDeclarante.ObtenerDeclarantes "), [] {
    return General::ConsultaAArray(
        QStringLiteral("SELECT CSDE, dni_cifd, nombred FROM TDeclarante ORDER BY dni_cifd"),
        General::kModoTabla);
  });
}

Valor cTDeclarante::ObtenerUltimosDeclarantes() {
  return ConLugar(QStringLiteral("cTDeclarante.ObtenerUltimosDeclarantes "), [] {
    return General::ConsultaAArray(
        QStringLiteral(
            "SELECT CSDE, dni_cifd, nombred FROM TDeclarante ORDER BY CSDE DESC LIMIT 4"),
        General::kModoTabla);
  });
}

int32_t cTDeclarante::ExisteNif() {
  if (datTDeclarante_dni_cifd.isEmpty()) return 0;
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral(
          "SELECT CSDE FROM TDeclarante WHERE dni_cifd LIKE ? ESCAPE '\\' ORDER BY CSDE"),
      0, {PatronPrefijo(General::QuitarComillas(datTDeclarante_dni_cifd))});
  // The lowest key wins among several matches: with 12 in the property, rows 123 (key 7) and 124
  // (key 5) both match and 5 is returned.
  const int32_t clave = rs->EsFin() ? 0 : CLng(rs->ValorCampo(0));
  rs->Close();
  return clave;
}

}  // namespace Kendrum
