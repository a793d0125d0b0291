#include "library/store/cDeclarado.h"

#include "library/data/Conversiones.h"
#include "library/data/EnBase.h"
#include "library/data/Fallo.h"
#include "library/data/cConexionDAO.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/DatosPropios.h"
#include "library/store/FilaEliminada.h"
#include "library/store/NuevoDeclarado.h"
#include "library/store/cTDeclarados.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cDeclarado, "Kendrum.cDeclarado")

namespace {

uint8_t AByte(const Valor& v) {
  const int32_t n = CLng(v);
  if (n < 0 || n > 255) LanzarFallo(FalloDesbordamiento);
  return static_cast<uint8_t>(n);
}

double Importe(const Valor& v) { return RedondearCentesimas(CDbl(v)); }

// Slots 0 to 18 of the save form into the gateway, each converted as its
// column needs.
void LlenarDeBuffer(cTDeclarados& d, const Matriz& b) {
  namespace S = SlotGuardar;
  d.datTDeclarados_csci = CLng(b(S::CSCI));
  d.datTDeclarados_csdo = CLng(b(S::CSDO));
  d.datTDeclarados_nif = CStr(b(S::NIF));
  d.datTDeclarados_nifrep = CStr(b(S::NREP));
  d.datTDeclarados_nombre = CStr(b(S::NOMBRE));
  d.datTDeclarados_pais = CStr(b(S::PAIS));
  d.datTDeclarados_cnipr = AByte(b(S::CNIPR));
  d.datTDeclarados_nifdpr = CStr(b(S::NIFDPR));
  d.datTDeclarados_cdtl = CStr(b(S::CDTL));
  d.datTDeclarados_cdo = CStr(b(S::CDO));
  d.datTDeclarados_fde = CLng(b(S::FDE));
  d.datTDeclarados_fdo = CLng(b(S::FDO));
  d.datTDeclarados_tipoimp = CLng(b(S::TIPOIMP));
  d.datTDeclarados_bimp = Importe(b(S::BIMP));
  d.datTDeclarados_cuota = Importe(b(S::CUOTA));
  d.datTDeclarados_imptf = Importe(b(S::IMPTF));
  d.datTDeclarados_baseimpcoste = Importe(b(S::BASEIMPCOSTE));
  d.datTDeclarados_idfactura = CStr(b(S::IDFACTURA));
  d.datTDeclarados_nodereg = CStr(b(S::NODEREG));
}

// A new record inside an open transaction (an import run) goes in without a
// savepoint of its own, which would cost a fifth of the import: each INSERT is
// all or nothing by itself, and when the own data fails after the common row
// went in, the record is deleted again by hand. Should that fail too, the
// transaction is doomed, so that half a record is never committed.
// `comun` inserts the common row and answers its key; `propios` inserts the
// own data of that key. Answers the key.
template <class Comun, class Propios>
int32_t InsertarDentroDeTransaccion(int32_t csci, Comun&& comun, Propios&& propios) {
  const int32_t csdo = comun();
  try {
    propios(csdo);
  } catch (...) {
    try {
      BorrarDatosPropios(csci, csdo);
      cTDeclarados declarado;
      declarado.datTDeclarados_csdo = csdo;
      declarado.EliminarDeclarado();
    } catch (...) {
      ConexionGlobal().AnularTransaccion();
    }
    throw;
  }
  return csdo;
}

}  // namespace

Valor cDeclarado::GuardarDeclarado(const Valor& vBufferResultado, bool blnValidar) {
  const Matriz& buffer = vBufferResultado.matriz();
  cTDeclarados declarado;
  LlenarDeBuffer(declarado, buffer);
  Matriz errores =
      blnValidar ? ValidarDatosDeclarado(buffer, declarado) : NuevosErroresPorControl();

  cConexionDAO& conexion = AbrirBase(bd718mod, mdbmod);
  if (!SinErroresControl(errores)) return Valor(std::move(errores));

  // Every slot is converted before the first write.
  const auto propios =
      DatosPropiosDeBuffer(declarado.datTDeclarados_cdtl, buffer, EjercicioDestino);
  if (declarado.datTDeclarados_csdo == 0 && conexion.EnTransaccion()) {
    InsertarDentroDeTransaccion(
        declarado.datTDeclarados_csci, [&] { return declarado.Insertar(); },
        [&](int32_t csdo) {
          if (propios) propios->InsertarDatos(csdo, declarado.datTDeclarados_csci);
        });
    return Valor(std::move(errores));
  }
  cConexionDAO::Transaccion transaccion(conexion);
  if (declarado.datTDeclarados_csdo == 0) {
    // Record keys are never handed out twice: a new record has no own data.
    declarado.datTDeclarados_csdo = declarado.Insertar();
  } else {
    declarado.Modificar();
    // Deleted from all four tables, so a record whose book changed keeps no
    // row in the table of its old book.
    BorrarDatosPropios(declarado.datTDeclarados_csci, declarado.datTDeclarados_csdo);
  }
  if (propios) propios->InsertarDatos(declarado.datTDeclarados_csdo, declarado.datTDeclarados_csci);
  transaccion.Confirmar();
  return Valor(std::move(errores));
}

int32_t cDeclarado::InsertarDeclarado(const NuevoDeclarado& registro) {
  cConexionDAO& conexion = AbrirBase(bd718mod, mdbmod);
  // The return that the last record of an open transaction went into, and
  // the handle's mark of writes just after it: while the mark stays, the
  // return is still there (see cConexionDAO::Escrito), and the next record
  // of a run goes in without looking for it again.
  struct Vista {
    int32_t csci = 0;
    cConexionDAO::MarcaEscritura marca;
  };
  thread_local Vista vista;
  const cConexionDAO::MarcaEscritura antes = conexion.Escrito();
  const bool enVista =
      antes.transaccion != 0 && vista.csci == registro.csci && vista.marca == antes;
  const auto comun = [&] { return cTDeclarados::InsertarFila(registro, enVista); };
  const auto propios = [&](int32_t csdo) {
    if (registro.propios)
      cTDatosPropios::InsertarFila(
          *registro.propios, csdo, registro.csci,
          std::span(registro.datos).first(static_cast<size_t>(registro.cantidadDatos)));
  };
  if (antes.transaccion != 0) {
    const int32_t csdo = InsertarDentroDeTransaccion(registro.csci, comun, propios);
    vista = {registro.csci, conexion.Escrito()};
    return csdo;
  }
  cConexionDAO::Transaccion transaccion(conexion);
  const int32_t csdo = comun();
  propios(csdo);
  transaccion.Confirmar();
  return csdo;
}

Matriz cDeclarado::ValidarDatosDeclarado(const Matriz& buffer, const cTDeclarados& declarado) {
  Matriz errores;
  EnBase(bd718lec, mdblec, [&] { declarado.Validar(buffer, errores); });
  if (const auto propios = NuevosDatosPropios(declarado.datTDeclarados_cdtl))
    propios->Validar(buffer, errores);
  return errores;
}

Valor cDeclarado::ObtenerDeclarados(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cdeclarado.ObtenerDeclarados "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      cTDeclarados declarado;
      declarado.datTDeclarados_csci = lngDeclaracion;
      return declarado.ObtenerDeclarados();
    });
  });
}

std::unique_ptr<LectorTablaDeclarados> cDeclarado::LeerDeclarados(int32_t lngDeclaracion) {
  return ConLugar(QStringLiteral("cdeclarado.LeerDeclarados "), [&] {
    AbrirBase(bd718mod, mdbmod);
    return std::make_unique<LectorTablaDeclarados>(lngDeclaracion);
  });
}

int32_t cDeclarado::MaxDeclarado() {
  return ConLugar(QStringLiteral("cdeclarado.MaxDeclarado "), [&] {
    return EnBase(bd718mod, mdbmod, [] { return cTDeclarados::MaxDeclarado(); });
  });
}

Valor cDeclarado::CargarDeclarado(int32_t lngDeclarado) {
  return ConLugar(QStringLiteral("cdeclarado.CargarDeclarado "), [&] {
    return EnBase(bd718mod, mdbmod, [&] {
      cTDeclarados declarado;
      declarado.datTDeclarados_csdo = lngDeclarado;
      return declarado.CargarDeclarado();
    });
  });
}

bool cDeclarado::ExisteDeclarado(int32_t lngDeclarado) {
  return ConLugar(QStringLiteral("cdeclarado.ExisteDeclarado "), [&] {
    return EnBase(bd718mod, mdbmod, [&] { return FilaExiste(kTablaDeclarados, lngDeclarado); });
  });
}

Valor cDeclarado::CargarDatosPropios(const QString& lugar, const QString& libro,
                                     int32_t lngDeclarado) {
  return ConLugar(lugar, [&] {
    return EnBase(bd718mod, mdbmod,
                  [&] { return NuevosDatosPropios(libro)->CargarDatos(lngDeclarado); });
  });
}

Valor cDeclarado::CargarDpdoi(int32_t lngDeclarado) {
  return CargarDatosPropios(QStringLiteral("cdeclarado.CargarDpdoi "), QStringLiteral("U"),
                            lngDeclarado);
}

Valor cDeclarado::CargarDpbi(int32_t lngDeclarado) {
  return CargarDatosPropios(QStringLiteral("cdeclarado.CargarDpbi "), QStringLiteral("I"),
                            lngDeclarado);
}

Valor cDeclarado::CargarDpfr(int32_t lngDeclarado) {
  return CargarDatosPropios(QStringLiteral("cdeclarado.CargarDpfr "), QStringLiteral("R"),
                            lngDeclarado);
}

Valor cDeclarado::CargarDpfe(int32_t lngDeclarado) {
  return CargarDatosPropios(QStringLiteral("cdeclarado.CargarDpfe "), QStringLiteral("E"),
                            lngDeclarado);
}

void cDeclarado::EliminarDeclarado(int32_t lngDeclarado, int32_t lngDeclaracion) {
  ConLugar(QStringLiteral("cdeclarado.EliminarDeclarado "), [&] {
    EnBase(bd718mod, mdbmod, [&] {
      cTDeclarados declarado;
      declarado.datTDeclarados_csdo = lngDeclarado;
      declarado.datTDeclarados_csci = lngDeclaracion;
      cConexionDAO::Transaccion transaccion(ConexionGlobal());
      BorrarDatosPropios(lngDeclaracion, lngDeclarado);
      declarado.EliminarDeclarado();
      transaccion.Confirmar();
    });
  });
}

bool cDeclarado::comprobarFechaDeIngreso(const QString& fecha, const QString& pais) {
  return ConLugar(QStringLiteral("cdeclarado.comprobarFechaDeIngreso "), [&] {
    return EnBase(bd718lec, mdblec,
                  [&] { return cTDeclarados().comprobarFechaDeIngreso(fecha, pais); });
  });
}

}  // namespace Kendrum
