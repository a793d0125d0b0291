// Positions count the records of a section in key (CSDO) order, so a request
// for a range always names the same records.
#include "library/store/LectorLineasDetalle.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>

#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/cConexionDAO.h"

namespace Kendrum {

struct SeccionDetalle {
  const char16_t* clave;
  const char16_t* libro;
  bool conCD;  // received invoices: the deductible amount of tdpfr too
};

namespace {

constexpr SeccionDetalle kSecciones[] = {
    {u"exp", u"E", false}, {u"expI", u"F", false}, {u"bie", u"I", false}, {u"bieI", u"J", false},
    {u"rec", u"R", true},  {u"recI", u"S", true},  {u"int", u"U", false},
};

const SeccionDetalle* BuscarSeccion(const Valor& clave) {
  if (!clave.EsTexto()) return nullptr;
  for (const SeccionDetalle& s : kSecciones)
    if (clave.Texto() == QStringView(s.clave)) return &s;
  return nullptr;
}

// The positions asked for, from row 1 to row 2 of the column, both included,
// counted from 0; none when `hasta` is below `desde`.
struct Rango {
  double desde;
  double hasta;
};

Rango RangoDe(const Matriz& peticion, int columna) {
  return {std::max(0.0, std::ceil(CDbl(peticion(1, columna)))),
          std::min(std::floor(CDbl(peticion(2, columna))), 2147483647.0)};
}

// Columns 0 to 3 build the identification text, 4 to 9 fill slots 2 to 7
// (4, the book, is the one the query asks for).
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
const QString kContar =
    QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = ? AND CDTL = ?");

constexpr int kColumnaCD = 10;

std::unique_ptr<Recordset> Consulta(int32_t csci, const SeccionDetalle* seccion,
                                    const Matriz& peticion, int columna) {
  if (!seccion) return nullptr;
  const Rango r = RangoDe(peticion, columna);
  if (r.hasta < r.desde) return nullptr;
  return ConexionGlobal().openRecordset(
      SentenciaLineasDetalle(seccion->conCD), 0,
      {csci, QString::fromUtf16(seccion->libro), static_cast<qlonglong>(r.hasta - r.desde + 1),
       static_cast<qlonglong>(r.desde)});
}

// A text of spaces alone, or none.
bool EnBlanco(const QString& texto) {
  return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u' '; });
}

// `parte` appended to `texto` in capitals.
void AnadirMayusculas(QString& texto, QStringView parte) {
  const bool ascii =
      std::all_of(parte.begin(), parte.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (!ascii) {
    texto += parte.toString().toUpper();
    return;
  }
  for (const QChar c : parte) {
    const char16_t u = c.unicode();
    texto += QChar(u >= u'a' && u <= u'z' ? u - (u'a' - u'A') : u);
  }
}

}  // namespace

const QString& SentenciaLineasDetalle(bool conCD) { return conCD ? kSqlConCD : kSqlComun; }

LectorLineasDetalle::LectorLineasDetalle(int32_t csci, const Matriz& peticion, int columna,
                                         bool blnFichero)
    : seccion_(BuscarSeccion(peticion(0, columna))),
      fichero_(blnFichero),
      filas_(Consulta(csci, seccion_, peticion, columna)) {
  if (!seccion_) return;
  clave_ = QString::fromUtf16(seccion_->clave);
  // The query asks for the book's own key: every line holds it.
  libro_ = QString::fromUtf16(seccion_->libro);
}

bool LectorLineasDetalle::Siguiente(LineaDetalle& linea) {
  if (!filas_.Siguiente("LectorLineasDetalle")) return false;
  const Recordset& rs = filas_.Fila();
  linea[0] = clave_;
  linea[1] = Identificacion(rs);
  linea[2] = libro_;
  for (int k = 5; k < kColumnaCD; ++k) linea[static_cast<size_t>(k - 2)] = rs.ValorCampo(k);
  linea[8] = seccion_->conCD ? rs.ValorCampo(kColumnaCD) : cero_;
  return true;
}

// The digit of CNIPR, then the NIF (or the NIF of the country of residence)
// and the name in capitals, cut to what the line has room for; the texts in
// the user's form (an apostrophe where the store keeps an acute accent).
QString LectorLineasDetalle::Identificacion(const Recordset& rs) {
  QString* textos[] = {&cnipr_, &nif_, &nifdpr_, &nombre_};
  for (int k = 0; k < 4; ++k) {
    rs.TextoCampo(k, *textos[k]);
    General::PonerComillasEn(*textos[k]);
  }
  QString texto;
  texto.reserve(cnipr_.size() + nif_.size() + nifdpr_.size() + nombre_.size() + 2);
  texto += cnipr_;
  texto += u' ';
  int ancho = fichero_ ? 40 : 27;
  if (!EnBlanco(nif_)) {
    texto += nif_;
    texto += u' ';
    ancho = fichero_ ? 33 : 18;
  } else if (!EnBlanco(nifdpr_)) {
    texto += nifdpr_;
    texto += u' ';
    ancho = fichero_ ? 30 : 15;
  }
  AnadirMayusculas(texto, QStringView(nombre_).first(std::min<qsizetype>(ancho, nombre_.size())));
  return texto;
}

int64_t LectorLineasDetalle::Cantidad(int32_t csci, const Matriz& peticion, int columna) {
  const SeccionDetalle* seccion = BuscarSeccion(peticion(0, columna));
  if (!seccion) return 0;
  const Rango r = RangoDe(peticion, columna);
  if (r.hasta < r.desde) return 0;
  auto rs = ConexionGlobal().openRecordset(kContar, 0, {csci, QString::fromUtf16(seccion->libro)});
  const double registros = rs->Campo(0).toDouble();
  rs->Close();
  return static_cast<int64_t>(std::max(0.0, std::min(r.hasta, registros - 1) - r.desde + 1));
}

}  // namespace Kendrum
