/*
 * Keeps the working record in step with the store. Loading reads a row into the fields and then
 * lets CDTL pick which own-data object loads its part; saving copies the fields into a buffer, to
 * which the object of the same book appends its slots. Rate and amounts travel both ways as held,
 * in hundredths, so a base of 12.50 is 1250 in the buffer. CSDO ties it together: the own-data
 * loaders read it from the shared record, so it must be set before a load, and zero marks a record
 * still to be given a key.
 */
#include "program/records/cDeclarado.h"

#include <iterator>

#include "library/data/Conversiones.h"
#include "library/data/TablasUsuario.h"
#include "library/store/BuffersDeclarado.h"
#include "program/records/AlmacenDeclarados.h"
#include "program/records/ConversionesCampos.h"
#include "program/records/Modelos.h"
#include "program/records/cDpdoi.h"
#include "program/records/cDpfe.h"
#include "program/records/cDpfr.h"
#include "program/records/cdpbi.h"
#include "program/returns/FilasEliminadas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/MostrarListaErrores.h"

using Kendrum::Valor;

namespace {

// Record `csdo` of return `csci` is gone: with its return, or alone.
[[noreturn]] void DeclaradoEliminado(int32_t csdo, int32_t csci) {
  // The return is asked for first: if it is gone too, its own fault leaves from here and the
  // record is never named.
  ExigirDeclaracion(csci);
  LanzarFilaEliminada(Kendrum::kTablaDeclarados, csdo);
}

}  // namespace

void cDeclarado::InicializarDeclarado() {
  // With CSDO at 0 the next save is taken as a new record and asks the store for its key.
  CSCI = 0;
  CSDO = 0;
  for (QString* texto : {&NIF, &NIFREP, &nombre, &PAIS, &NIFDPR, &CDTL, &CDO, &IDFACTURA, &NODEREG})
    texto->clear();
  CNIPR = 0;
  FDE = 0;
  FDO = 0;
  TIPOIMP_ = 0;
  BIMP_ = 0;
  CUOTA_ = 0;
  IMPTF_ = 0;
  BASEIMPCOSTE_ = 0;
  objDpbi().Inicializar();
  objDpdoi().Inicializar();
  objDpfe().InicializarTodo();
  objDpfr().InicializarTodo();
}

Kendrum::Matriz cDeclarado::BufferGuardarDeclarado() const {
  namespace S = Kendrum::SlotGuardar;
  const cListaDeclaraciones& declaracion = objListaDeclaraciones();
  // Periodo is the last common slot; own data goes after it, so the vector starts out ending
  // there.
  Kendrum::Matriz b = Kendrum::Matriz::Vector(0, S::Periodo);
  // The key comes from the current return, not from the field CSCI, which a load does not fill.
  b(S::CSCI) = Valor(declaracion.CodDecla);
  b(S::CSDO) = Valor(CSDO);
  b(S::NIF) = Valor(NIF);
  b(S::NREP) = Valor(NIFREP);
  b(S::NOMBRE) = Valor(nombre);
  b(S::PAIS) = Valor(PAIS);
  b(S::CNIPR) = Valor(static_cast<int16_t>(CNIPR));
  b(S::NIFDPR) = Valor(NIFDPR);
  b(S::CDTL) = Valor(CDTL);
  b(S::CDO) = Valor(CDO);
  b(S::FDE) = Valor(FDE);
  b(S::FDO) = Valor(FDO);
  b(S::TIPOIMP) = Valor(double{TIPOIMP_});
  b(S::BIMP) = Valor(BIMP_);
  b(S::CUOTA) = Valor(CUOTA_);
  b(S::IMPTF) = Valor(IMPTF_);
  b(S::BASEIMPCOSTE) = Valor(BASEIMPCOSTE_);
  b(S::IDFACTURA) = Valor(IDFACTURA);
  b(S::NODEREG) = Valor(NODEREG);
  b(S::Ejercicio) = Valor(declaracion.Ejercicio);
  b(S::Periodo) = Valor(declaracion.Periodo);
  // Must follow the common slots, since the own data is appended at the end. With any other CDTL
  // the buffer stays at its common length.
  if (CDTL == u"U")
    objDpdoi().GuardarDPDOI(b);
  else if (CDTL == u"I" || CDTL == u"J")
    objDpbi().GuardarDPBI(b);
  else if (CDTL == u"R" || CDTL == u"S")
    objDpfr().GuardarDPfr(b);
  else if (CDTL == u"E" || CDTL == u"F")
    objDpfe().GuardarDPfe(b);
  return b;
}

Valor cDeclarado::GuardarDeclarado() {
  auto almacen = AlmacenDeclarados();
  almacen->mdblec = RutaMdbLec;
  almacen->EjercicioDestino = Kendrum::AEntero16(objListaDeclaraciones().Ejercicio);
  const Valor errores = almacen->GuardarDeclarado(Valor(BufferGuardarDeclarado()), true);
  Valor resultado;
  // An empty first cell means no faults were found; otherwise the matrix is the fault list itself.
  if (errores.matriz()(0, 0).EsVacio()) {
    // Asked of the same store object that has just saved. An existing record keeps its key.
    if (CSDO == 0) CSDO = almacen->MaxDeclarado();
    resultado = Valor(CSDO);
  } else {
    MostrarListaErrores(errores);
  }
  Modificado = false;
  return resultado;
}

void cDeclarado::ObtenerDeclarados(int32_t lngDeclaracion) {
  // The assignment happens after the read returns, so a fault leaves the previous list in place.
  BufferDeclarados = ConLugarYSalto(QStringLiteral("cDeclarado.ObtenerDeclarados"), [&] {
    Valor lista = AlmacenDeclarados()->ObtenerDeclarados(lngDeclaracion);
    // No records: the return may be gone.
    if (lista.EsNulo()) ExigirDeclaracion(lngDeclaracion);
    return lista;
  });
}

std::unique_ptr<Kendrum::LectorTablaDeclarados> cDeclarado::LeerDeclarados(
    int32_t lngDeclaracion) const {
  // Only the opening of the reader is wrapped here; a fault while rows are read later arises in
  // the caller's own code.
  return ConLugarYSalto(QStringLiteral("cDeclarado.LeerDeclarados"),
                        [&] { return AlmacenDeclarados()->LeerDeclarados(lngDeclaracion); });
}

void cDeclarado::CargarDeclarado() {
  ConLugarYSalto(QStringLiteral("cDeclarado.CargarDeclarado"), [this] {
    const Valor fila = AlmacenDeclarados()->CargarDeclarado(CSDO);
    if (fila.EsNulo()) DeclaradoEliminado(CSDO, objListaDeclaraciones().CodDecla);
    const Kendrum::Matriz& f = fila.matriz();
    namespace C = Kendrum::SlotCargar;
    // Read whole before anything changes: a row that does not convert leaves
    // the record as it was.
    QString textos[] = {
        Kendrum::CStr(f(C::NIF)),  Kendrum::CStr(f(C::NREP)),      Kendrum::CStr(f(C::NOMBRE)),
        Kendrum::CStr(f(C::PAIS)), Kendrum::CStr(f(C::NIFDPR)),    Kendrum::CStr(f(C::CDTL)),
        Kendrum::CStr(f(C::CDO)),  Kendrum::CStr(f(C::IDFACTURA)), Kendrum::CStr(f(C::NODEREG))};
    const uint8_t cnipr = AByte(f(C::CNIPR));
    const int32_t fde = Kendrum::CLng(f(C::FDE));
    const int32_t fdo = Kendrum::CLng(f(C::FDO));
    const float tipo = AReal32(f(C::TIPOIMP));
    const double importes[] = {Kendrum::CDbl(f(C::BIMP)), Kendrum::CDbl(f(C::CUOTA)),
                               Kendrum::CDbl(f(C::IMPTF)), Kendrum::CDbl(f(C::BASEIMPCOSTE))};
    // Same order as textos, since the two arrays are paired by index; a new text field goes at the
    // same position in both.
    QString* destinos[] = {&NIF,  &NIFREP, &nombre,    &PAIS,   &NIFDPR,
                           &CDTL, &CDO,    &IDFACTURA, &NODEREG};
    for (size_t i = 0; i < std::size(destinos); ++i) *destinos[i] = std::move(textos[i]);
    CNIPR = cnipr;
    FDE = fde;
    FDO = fdo;
    TIPOIMP_ = tipo;
    BIMP_ = importes[0];
    CUOTA_ = importes[1];
    IMPTF_ = importes[2];
    BASEIMPCOSTE_ = importes[3];
    // CDTL must already hold the loaded value, as it chooses the book here.
    if (CDTL == u"U")
      objDpdoi().CargarDPDOI();
    else if (CDTL == u"I" || CDTL == u"J")
      objDpbi().CargarDPBI();
    else if (CDTL == u"R" || CDTL == u"S")
      objDpfr().CargarDPFR();
    else if (CDTL == u"E" || CDTL == u"F")
      objDpfe().CargarDPFE();
  });
}

void cDeclarado::EliminarDeclarado() {
  // A record already gone deletes nothing, which the user is told.
  if (!AlmacenDeclarados()->ExisteDeclarado(CSDO)) DeclaradoEliminado(CSDO, CSCI);
  // Uses the fields CSDO and CSCI as they stand, so the caller sets both beforehand.
  AlmacenDeclarados()->EliminarDeclarado(CSDO, CSCI);
}

int32_t cDeclarado::CargarDatosPropios() const {
  // R and S answer 0 like an empty CDTL, although their own data lives in objDpfr.
  if (CDTL == u"U") return 3;
  if (CDTL == u"I" || CDTL == u"J") return 2;
  if (CDTL == u"E" || CDTL == u"F") return 1;
  return 0;
}
