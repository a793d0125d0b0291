/*
 * Moves declarants between the user database at mdbmod and arrays whose slot positions are fixed,
 * with cTDeclarante doing the row work. The load and save layouts agree up to slot 9 and again
 * from 13 to 16, but not between: loading splits the postal code over slots 10 and 11 and puts the
 * town in 12, while saving expects the whole code in 10 and the town in 11. A loaded buffer
 * therefore cannot be saved back unchanged. Deleting can also hand the declarant's returns to
 * cDeclaraciones within the same transaction.
 */
#include "library/store/cDeclarante.h"

#include "library/data/Cifras.h"
#include "library/data/Conversiones.h"
#include "library/data/EnBase.h"
#include "library/store/FilaEliminada.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cTDeclarante.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cDeclarante, "Kendrum.cDeclarante")

namespace {

// This is the highest index, not a count: 0 to 17 gives 18 slots. CargarDeclarante assigns slots 0
// to 16 and leaves 17 as Matriz::Vector created it.
constexpr int kUltimaRanuraCarga = 17;

}  // namespace

void cDeclarante::CargarDeclarante(int32_t lngCSDE, Valor& vBufferResultado) {
  EnBase(bd718mod, mdbmod, [&] {
    cTDeclarante t;
    t.datTDeclarante_CSDE = lngCSDE;
    t.Seleccionar();
    // The postal code is a number: 1001 is "01001", province "01".
    const QString postal =
        General::FormatearCeros(t.datTDeclarante_codpostald, 5, QStringLiteral("0"));
    Matriz b = Matriz::Vector(0, kUltimaRanuraCarga);
    b(0) = lngCSDE;
    b(1) = t.datTDeclarante_dni_cifd;
    b(2) = t.datTDeclarante_nombred;
    b(3) = t.datTDeclarante_viad;
    b(4) = t.datTDeclarante_domiciliod;
    b(5) = t.datTDeclarante_numerod;
    b(6) = t.datTDeclarante_letrad;
    b(7) = t.datTDeclarante_escalerad;
    b(8) = t.datTDeclarante_pisod;
    b(9) = t.datTDeclarante_manod;
    // The padded code is cut into province and remainder: 28013 gives "28" and "013", and 1001
    // gives "01" and "001".
    b(10) = postal.left(2);
    b(11) = postal.right(3);
    b(12) = t.datTDeclarante_municipiod;
    b(13) = t.datTDeclarante_telefonod;
    b(14) = t.datTDeclarante_nombrepd;
    b(15) = t.datTDeclarante_telefonopd;
    b(16) = t.datTDeclarante_dnirepd;
    // The caller's value is replaced only here, so a fault while loading leaves it as it was.
    vBufferResultado = Valor(std::move(b));
  });
}

// All slots are converted before the database is opened, so one that does not convert faults with
// nothing written.
int32_t cDeclarante::GuardarDeclarante(const Valor& vBufferResultado) {
  const Matriz& b = vBufferResultado.matriz();
  cTDeclarante t;
  t.datTDeclarante_CSDE = CLng(b(0));
  t.datTDeclarante_dni_cifd = CStr(b(1));
  t.datTDeclarante_nombred = CStr(b(2));
  t.datTDeclarante_viad = CStr(b(3));
  t.datTDeclarante_domiciliod = CStr(b(4));
  t.datTDeclarante_numerod = CLng(b(5));
  t.datTDeclarante_letrad = CStr(b(6));
  t.datTDeclarante_escalerad = CStr(b(7));
  t.datTDeclarante_pisod = CStr(b(8));
  t.datTDeclarante_manod = CStr(b(9));
  // Stored as a number, "01001" becomes 1001; the lost zero is put back when loading.
  t.datTDeclarante_codpostald = CLng(b(10));
  t.datTDeclarante_municipiod = CStr(b(11));
  // Slot 12 is not read: the town travels in slot 11.
  t.datTDeclarante_telefonod = CStr(b(13));
  t.datTDeclarante_nombrepd = CStr(b(14));
  t.datTDeclarante_telefonopd = CStr(b(15));
  t.datTDeclarante_dnirepd = CStr(b(16));

  return EnBase(bd718mod, mdbmod, [&] {
    if (t.datTDeclarante_CSDE != 0) {
      t.Modificar();
      return t.datTDeclarante_CSDE;
    }
    // The new key is read back as the highest one, so insert and read must share a transaction.
    // Otherwise an insert by another copy of the program in between could supply its key instead.
    cConexionDAO::Transaccion transaccion(ConexionGlobal());
    t.Insertar();
    const int32_t clave = t.MaxDeclarante();
    transaccion.Confirmar();
    return clave;
  });
}

void cDeclarante::EliminarDeclarante(int32_t SecDte, bool bDeclaraciones) {
  ConLugar(QStringLiteral("cDeclarante.EliminarDeclarante "), [&] {
    EnBase(bd718mod, mdbmod, [&] {
      cConexionDAO::Transaccion transaccion(ConexionGlobal());
      if (bDeclaraciones) {
        cDeclaraciones declaraciones;
        // The helper object has its own path, which must be this same database for its deletes to
        // fall under the transaction opened above.
        declaraciones.mdbmod = mdbmod;
        declaraciones.BorrarTodas(SecDte);
      }
      cTDeclarante t;
      t.datTDeclarante_CSDE = SecDte;
      t.Borrar();
      transaccion.Confirmar();
    });
  });
}

bool cDeclarante::ExisteDeclarante(int32_t lngCSDE) {
  return ConLugar(QStringLiteral("cDeclarante.ExisteDeclarante "), [&] {
    return EnBase(bd718mod, mdbmod, [&] { return FilaExiste(kTablaDeclarante, lngCSDE); });
  });
}

Valor cDeclarante::ObtenerUltimosDeclarantes() {
  return ConLugar(QStringLiteral("cDeclarante.ObtenerUltimosDeclarantes "), [&] {
    return EnBase(bd718mod, mdbmod, [] { return cTDeclarante().ObtenerUltimosDeclarantes(); });
  });
}

// Only the tax number is passed, so the lookup cannot leave out a declarant the caller is editing.
int32_t cDeclarante::NifRepetido(const QString& strNif) {
  return EnBase(bd718mod, mdbmod, [&] {
    cTDeclarante t;
    t.datTDeclarante_dni_cifd = strNif;
    return t.ExisteNif();
  });
}

Valor cDeclarante::ObtenerDeclarantes() {
  return ConLugar(QStringLiteral("cDeclarante.ObtenerDeclarantes "), [&] {
    return EnBase(bd718mod, mdbmod, [] { return cTDeclarante().ObtenerDeclarantes(); });
  });
}

std::unique_ptr<LectorDeclarantes> cDeclarante::LeerDeclarantes() {
  return ConLugar(QStringLiteral("cDeclarante.LeerDeclarantes "), [&] {
    // Opened without EnBase, because the returned reader still needs the database after this call.
    AbrirBase(bd718mod, mdbmod);
    return std::make_unique<LectorDeclarantes>();
  });
}

}  // namespace Kendrum
