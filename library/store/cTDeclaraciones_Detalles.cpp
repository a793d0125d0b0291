// The detail lines of a return, section by section as the request asks for
// them. Positions count the records of a section in key (CSDO) order, so a
// request for a range always names the same records.

#include <QString>

#include <algorithm>
#include <cmath>

#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/cTDeclaraciones.h"

namespace Kendrum {

namespace {

struct Seccion {
  const char16_t* clave;
  const char16_t* libro;
  bool conCD;  // received invoices: the deductible amount of tdpfr too
};

constexpr Seccion kSecciones[] = {
    {u"exp", u"E", false}, {u"expI", u"F", false}, {u"bie", u"I", false}, {u"bieI", u"J", false},
    {u"rec", u"R", true},  {u"recI", u"S", true},  {u"int", u"U", false},
};

const Seccion* BuscarSeccion(const Valor& clave) {
  if (!clave.EsTexto()) return nullptr;
  for (const Seccion& s : kSecciones)
    if (clave.Texto() == QStringView(s.clave)) return &s;
  return nullptr;
}

// Columns 0 to 3 build the identification text, 4 to 9 fill slots 2 to 7.
const QString kSelect = QStringLiteral(
    "SELECT a.CNIPR, a.NIF, a.NIFDPR, a.NOMBRE, a.CDTL, a.CDO, a.FDE, a.BIMP, a.CUOTA, a.IMPTF");
const QString kFiltro =
    QStringLiteral(" WHERE a.CSCI = ? AND a.CDTL = ? ORDER BY a.CSDO LIMIT ? OFFSET ?");
const QString kSqlComun = kSelect + QStringLiteral(" FROM tOperadores a") + kFiltro;
const QString kSqlConCD =
    kSelect +
    QStringLiteral(
        ", b.CD FROM tOperadores a LEFT JOIN tdpfr b ON b.CSDO = a.CSDO AND +b.CSCI = a.CSCI") +
    kFiltro;

constexpr int kColumnaCD = 10;

QString TextoDe(const Valor& v) { return v.EsNulo() ? QString() : General::PonerComillas(v); }

// The digit of CNIPR, then the NIF (or the NIF of the country of residence)
// and the name, cut to what the line has room for.
QString Identificacion(const Recordset& rs, bool blnFichero) {
  QString texto = TextoDe(rs.ValorCampo(0)) + u' ';
  const QString nif = TextoDe(rs.ValorCampo(1));
  const QString nifdpr = TextoDe(rs.ValorCampo(2));
  const QString nombre = TextoDe(rs.ValorCampo(3));
  if (!Recortar(nif).isEmpty())
    return texto + nif + u' ' + nombre.left(blnFichero ? 33 : 18).toUpper();
  if (!Recortar(nifdpr).isEmpty())
    return texto + nifdpr + u' ' + nombre.left(blnFichero ? 30 : 15).toUpper();
  return texto + nombre.left(blnFichero ? 40 : 27).toUpper();
}

void CargarLineaDetalle(Matriz& lineas, const Recordset& rs, int columna, const Seccion& seccion,
                        bool blnFichero) {
  lineas(0, columna) = QString::fromUtf16(seccion.clave);
  lineas(1, columna) = Identificacion(rs, blnFichero);
  for (int k = 4; k < kColumnaCD; ++k) lineas(k - 2, columna) = rs.ValorCampo(k);
  lineas(8, columna) = seccion.conCD ? rs.ValorCampo(kColumnaCD) : Valor(QStringLiteral("0"));
}

}  // namespace

Valor cTDeclaraciones::ImprimirDetalles(const Valor& varBuffer, bool blnFichero) {
  return ConLugar(QStringLiteral("cTDeclaraciones.ImprimirDetalles"), [&] {
    const Matriz& peticion = varBuffer.matriz();
    Matriz lineas = Matriz::Tabla(0, 8, 0, 0);
    int siguiente = 0;
    for (int k = peticion.LBound(2); k <= peticion.UBound(2); ++k) {
      const Seccion* seccion = BuscarSeccion(peticion(0, k));
      if (!seccion) continue;
      // Positions from row 1 to row 2, both included, counted from 0.
      const double desde = std::max(0.0, std::ceil(CDbl(peticion(1, k))));
      const double hasta = std::min(std::floor(CDbl(peticion(2, k))), 2147483647.0);
      if (hasta < desde) continue;
      auto rs = ConexionGlobal().openRecordset(
          seccion->conCD ? kSqlConCD : kSqlComun, 0,
          {datTDeclaraciones_CodDecla, QString::fromUtf16(seccion->libro),
           static_cast<qlonglong>(hasta - desde + 1), static_cast<qlonglong>(desde)});
      for (; !rs->EsFin(); rs->MoveNext()) {
        if (siguiente > 0) lineas.RedimPreservar(siguiente);
        CargarLineaDetalle(lineas, *rs, siguiente, *seccion, blnFichero);
        ++siguiente;
      }
      rs->Close();
    }
    return Valor(std::move(lineas));
  });
}

}  // namespace Kendrum
