/*
 * Moves the current declarant between its in-memory fields and the library, which Libreria reaches
 * through a new object for each call. Loading and saving use slot arrays whose layouts differ
 * around the postcode, so one cannot be passed as the other. CODDEC ties the fields to a stored
 * record: loading sets it, deleting zeroes it, and saving returns the key without storing it here.
 * GuardarDeclarante does not call ValidarDeclarante, so the checks have to be run before it.
 */
#include "program/returns/cDeclarante.h"

#include <memory>

#include "library/data/Conversiones.h"
#include "library/data/Registro.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cDeclarante.h"
#include "program/returns/FilasEliminadas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/MostrarListaErrores.h"
#include "program/shell/principal/cGeneral.h"

using Kendrum::Matriz;
using Kendrum::Recortar;
using Kendrum::Valor;

namespace {

std::unique_ptr<Kendrum::cDeclarante> Libreria() {
  auto declarante =
      Kendrum::Registro::Crear<Kendrum::cDeclarante>(QStringLiteral("Kendrum.cDeclarante"));
  declarante->mdbmod = RutaMdbMod;
  return declarante;
}

// A number written with at least `cifras` digits, zeros in front.
QString ConCeros(int32_t numero, int cifras) {
  return QStringLiteral("%1").arg(numero, cifras, 10, QLatin1Char('0'));
}

}  // namespace

void cDeclarante::ObtenerUltimosDeclarantes() {
  // The buffer is assigned only after the library has answered, so a fault leaves the previous
  // list in place.
  vBufferUltimos = ConLugarYSalto(QStringLiteral("cDeclarante.ObtenerUltimosDeclarantes"),
                                  [] { return Libreria()->ObtenerUltimosDeclarantes(); });
}

void cDeclarante::ObtenerDeclarantes() {
  vBufferDeclarantes = ConLugarYSalto(QStringLiteral("cDeclarante.ObtenerDeclarantes"),
                                      [] { return Libreria()->ObtenerDeclarantes(); });
}

std::unique_ptr<Kendrum::LectorDeclarantes> cDeclarante::LeerDeclarantes() const {
  return ConLugarYSalto(QStringLiteral("cDeclarante.LeerDeclarantes"),
                        [] { return Libreria()->LeerDeclarantes(); });
}

void cDeclarante::InicializaDatos() {
  Modificado = false;
  if (Modo == kNuevo || Modo == kNinguno) {
    CODDEC = 0;
    NIF.clear();
    nombre.clear();
    Siglas = QStringLiteral("CL");
    Domicilio.clear();
    Numero = 0;
    Letra.clear();
    Escal.clear();
    Piso.clear();
    Mano.clear();
    // With postcode 0 this default fails the province check of ValidarDeclarante, "00" against
    // "20", until a matching postcode is entered.
    CodProvin = 20;
    Municipio.clear();
    CPost = 0;
    Telefono.clear();
    NombrePd.clear();
    TelefonoPd.clear();
    NIFRepLegal.clear();
  } else if (Modo == kAbierto) {
    CargarDeclarante(CODDEC);
  }
}

bool cDeclarante::ValidarDeclarante(bool silencioso, bool& nifRepetido, Valor& errores) {
  Matriz fallos = Kendrum::NuevosErroresPorControl();
  const auto anadir = [&fallos](int16_t grupo, int16_t codigo) {
    Kendrum::AnadirErrorControl(fallos, grupo, codigo);
  };
  // The outside check lets an empty number pass (the optional numbers of the
  // records rely on it); a declarant's own is required.
  if (Recortar(NIF).isEmpty() || !objGeneral().ValidaNifCif(NIF, false)) anadir(1, 0);
  if (!Recortar(NIFRepLegal).isEmpty() && !objGeneral().ValidaNifCif(NIFRepLegal, false))
    anadir(2, 12);
  if (nombre.isEmpty()) anadir(2, 1);
  if (Siglas.isEmpty()) anadir(3, 2);
  if (Domicilio.isEmpty()) anadir(4, 3);
  if (CodProvin == 0) anadir(5, 4);
  if (CPost == 0) anadir(6, 5);
  // Both sides are padded so that leading zeros count: postcode 1001 becomes "01001" and matches
  // province 1, written "01".
  if (ConCeros(CPost, 5).left(2) != ConCeros(CodProvin, 2)) anadir(7, 6);
  if (Municipio.isEmpty()) anadir(8, 7);
  // An edit must not take another declarant's number either; the declarant
  // itself is no duplicate of its own.
  const int32_t repetido = DeclaranteRepetido();
  // With declarant 7 open, an answer of 7 passes and 9 is a fault; a new declarant has no record
  // of its own, so any key found counts.
  if (repetido >= 1 && (Modo == kNuevo || repetido != CODDEC)) {
    anadir(9, 8);
    nifRepetido = true;
  }
  if (Kendrum::SinErroresControl(fallos)) {
    errores = Valor::Null();
    return true;
  }
  if (silencioso)
    errores = Valor(std::move(fallos));
  else
    MostrarListaErrores(Valor(std::move(fallos)));
  return false;
}

int32_t cDeclarante::DeclaranteRepetido() { return Libreria()->NifRepetido(NIF); }

int32_t cDeclarante::GuardarDeclarante() {
  // Slots 0 to 16 in the save layout: slot 10 takes the whole postcode, 11 the municipality, and
  // 12 is left unassigned. A load buffer has the province in 10, the rest of the postcode in 11
  // and the municipality in 12.
  Matriz buffer = Matriz::Vector(0, 16);
  buffer(0) = CODDEC;
  buffer(1) = Recortar(NIF);
  buffer(2) = Recortar(nombre);
  buffer(3) = Recortar(Siglas);
  buffer(4) = Recortar(Domicilio);
  buffer(5) = QString::number(Numero);
  buffer(6) = Recortar(Letra);
  buffer(7) = Recortar(Escal);
  buffer(8) = Recortar(Piso);
  buffer(9) = Recortar(Mano);
  buffer(10) = QString::number(CPost);
  buffer(11) = Recortar(Municipio);
  buffer(13) = Recortar(Telefono);
  buffer(14) = Recortar(NombrePd);
  buffer(15) = Recortar(TelefonoPd);
  buffer(16) = Recortar(NIFRepLegal);
  const int32_t clave = Libreria()->GuardarDeclarante(Valor(std::move(buffer)));
  // Reached only when the library raised no fault, so a failed save keeps the changes marked as
  // pending.
  Modificado = false;
  return clave;
}

void cDeclarante::CargarDeclarante(int32_t clave, const Valor& buffer) {
  Valor leido = buffer;
  // A buffer passed in is used as it is and the key argument is then ignored; CODDEC comes from
  // slot 0 either way.
  if (leido.EsVacio()) Libreria()->CargarDeclarante(clave, leido);
  const Matriz& b = leido.matriz();
  // Every conversion before the first field changes, so that a bad buffer
  // leaves the declarant as it was.
  const int32_t codigo = Kendrum::CLng(b(0));
  const int32_t numero = Kendrum::CLng(b(5));
  const int16_t provincia = Kendrum::CInt(b(10));
  // The two parts are joined as text before the conversion: "20" and "001" give 20001, where
  // adding numbers would give 21.
  const int32_t postal = Kendrum::CLng(Valor(b(10).Texto() + b(11).Texto()));
  CODDEC = codigo;
  NIF = b(1).Texto();
  nombre = b(2).Texto();
  Siglas = b(3).Texto();
  Domicilio = b(4).Texto();
  Numero = numero;
  Letra = b(6).Texto();
  Escal = b(7).Texto();
  Piso = b(8).Texto();
  Mano = b(9).Texto();
  CodProvin = provincia;
  CPost = postal;
  Municipio = b(12).Texto();
  Telefono = b(13).Texto();
  NombrePd = b(14).Texto();
  TelefonoPd = b(15).Texto();
  NIFRepLegal = b(16).Texto();
}

void cDeclarante::EliminarDeclarante() {
  // A declarant already gone deletes nothing, which the user is told.
  ExigirDeclarante(CODDEC);
  Libreria()->EliminarDeclarante(CODDEC, true);
  CODDEC = 0;
}
