// Checks on save of a declared record's common part, and the two lookups of
// the reference database they use.
#include "library/data/Comillas.h"
#include "library/data/Conversiones.h"
#include "library/data/Miscelaneos.h"
#include "library/data/cConexionDAO.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/LecturaBuffer.h"
#include "library/store/cTDeclarados.h"
#include "tressa/cMiscelaneos.h"

namespace Kendrum {

using namespace Almacen;

namespace {

// Operation keys a save accepts, by return month; empty and blank keys pass.
const QString kClavesHasta2011 = QStringLiteral(" ABCDEFGHIJKLMNOPQ");
const QString kClavesDesde2012 = QStringLiteral(" ABCDEFGHIJKLMNOPQRSTUVWXZ12345678");

bool LibroDeFacturas(const QString& cdtl) { return EsUnoDe(cdtl, {u"E", u"F", u"R", u"S"}); }

// The declared party is not identified: a book of invoices without a Spanish
// tax number, a foreign one, or a name with a country, for an operation that
// needs them.
bool FaltaIdentificacion(const Matriz& b) {
  namespace S = SlotGuardar;
  const QString cdtl = Recortar(Texto(b, S::CDTL));
  if (cdtl.isEmpty() || !LibroDeFacturas(cdtl)) return false;
  if (!Texto(b, S::NIF).isEmpty()) return false;
  if (Numero(b, S::CNIPR) == 2) return false;
  const QString pais = Texto(b, S::PAIS);
  const bool paisEspanol = pais.isEmpty() || pais == u"ES";
  const bool sinNombre = Texto(b, S::NOMBRE).isEmpty();
  if (!(paisEspanol || Texto(b, S::NIFDPR).isEmpty())) return false;
  if (!(paisEspanol || sinNombre)) return false;
  const QString cdo = Texto(b, S::CDO);
  if (!(cdo.isEmpty() || !EsUnoDe(cdo, {u"A", u"B", u"J"}))) return false;
  return Numero(b, S::BIMP) > 10000 || sinNombre;
}

}  // namespace

void cTDeclarados::Validar(const Matriz& b, Matriz& errores) const {
  namespace S = SlotGuardar;
  errores = NuevosErroresPorControl();
  auto anadir = [&](int16_t campo, int16_t codigo) { AnadirErrorControl(errores, campo, codigo); };
  const QString textoMes = TextoMesDeclaracion(b);
  const int32_t mes = MesDeclaracion(b);

  const QString nif = Texto(b, S::NIF);
  const QString nrep = Texto(b, S::NREP);
  if (!nif.isEmpty() && !NuevoMiscelaneos().ValidaNifCif(nif, false)) anadir(0, 23);
  if (nif.isEmpty() && !nrep.isEmpty()) anadir(1, 24);
  if (!nrep.isEmpty() && !NuevoMiscelaneos().ValidaNifCif(nrep, false)) anadir(2, 12);

  const QString pais = Texto(b, S::PAIS);
  if (!pais.isEmpty() && !ComprobarExistPais(pais)) anadir(4, 52);

  const bool residenciaUE = Numero(b, S::CNIPR) == 2;
  if (residenciaUE) {
    const QString nifdpr = Texto(b, S::NIFDPR);
    const QString prefijo = nifdpr.left(2);
    if (!NuevoMiscelaneos().ValidarNIFExtranjero(Recortar(nifdpr.mid(2)), prefijo))
      anadir(5, 29);
    else if (!comprobarFechaDeIngreso(textoMes + QStringLiteral("01"), prefijo))
      anadir(5, 109);
  }

  const QString cdtl = Texto(b, S::CDTL);
  if (cdtl.isEmpty()) anadir(6, 64);
  if (FaltaIdentificacion(b)) anadir(7, 53);
  if (cdtl == u"U" && !residenciaUE) anadir(8, 54);

  const QString& claves = mes < 201201 ? kClavesHasta2011 : kClavesDesde2012;
  if (!claves.contains(Texto(b, S::CDO))) anadir(9, 65);

  if (!Numerico(b, S::FDE))
    anadir(10, 55);
  else if (!Fecha(b, S::FDE))
    anadir(10, 56);
  else if (!cdtl.isEmpty() && LibroDeFacturas(cdtl) && Numero(b, S::FDE) == 0 && mes < 201201)
    anadir(10, 73);

  if (!Numerico(b, S::FDO))
    anadir(11, 57);
  else if (!Fecha(b, S::FDO))
    anadir(11, 58);

  if (!Numerico(b, S::TIPOIMP))
    anadir(12, 59);
  else if (Numero(b, S::TIPOIMP) > 10000)
    anadir(12, 66);

  if (!Numerico(b, S::BIMP)) anadir(13, 60);
  if (!Numerico(b, S::CUOTA)) anadir(14, 61);
  if (!Numerico(b, S::IMPTF)) anadir(15, 62);
  if (!Numerico(b, S::BASEIMPCOSTE)) anadir(16, 63);
}

bool cTDeclarados::ComprobarExistPais(const QString& pais) const {
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT count(*) FROM TPaises WHERE codigo = ?"), 0,
      {General::QuitarComillas(pais)});
  const bool existe = rs->Campo(0).toLongLong() > 0;
  rs->Close();
  return existe;
}

bool cTDeclarados::comprobarFechaDeIngreso(const QString& fecha, const QString& pais) const {
  auto rs = ConexionGlobal().openRecordset(
      QStringLiteral("SELECT paisfecing FROM TPaises WHERE PAISINT = ?"), 0,
      {General::QuitarComillas(pais)});
  // A state without a row or without an entry date cannot be shown to have
  // joined: the check fails instead of the lookup.
  const QVariant ingreso = rs->EsFin() ? QVariant() : rs->Campo(0);
  rs->Close();
  const auto fechaIngreso = LeerNumero(ingreso.toString());
  const auto numeroFecha = LeerNumero(fecha);
  if (!fechaIngreso || *fechaIngreso == 0 || !numeroFecha) return false;
  return *numeroFecha >= *fechaIngreso;
}

}  // namespace Kendrum
