/*
 * Takes one line of a record file through clean-up, type check and the checks of its record type,
 * and leaves the outcome in the result and subject of the object. Importing and validating share
 * ProcesarLineaDeclarado for declared lines; only importing goes on to save, and only when there
 * are no faults. Validating also needs a declarant line to have come first. ValidarDeclaracionDte
 * is a separate step: the rejection it records makes both entry points turn declared lines away,
 * so it has to run before them, and the flag must be carried from object to object.
 */
#include "library/validation/cImportacion.h"

#include "library/data/Cifras.h"
#include "library/data/Conversiones.h"
#include "library/data/FechasPeriodos.h"
#include "library/store/cDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"
#include "library/validation/RegistroImportado.h"
#include "library/validation/ValidarDeclarado.h"
#include "library/validation/ValidarDeclarante.h"

namespace Kendrum {

KENDRUM_REGISTRAR(cImportacion, "Kendrum.cImportacion")

using namespace Importacion;

namespace {

constexpr int16_t kFalloSinDeclarante = 14;
constexpr int16_t kFalloNoNumerico = 89;
constexpr int16_t kFalloOtraDeclaracion = 72;
// The return value of ValidarDeclaracionDte, not a value of ResultadoLinea.
constexpr int32_t kDeclaracionRechazada = 4;

// A fault array of one fault.
Valor UnFallo(int16_t codigo, const QString& valor) {
  // The counter starts at 0 along with the new array. Callers assign the result over their buffer,
  // so earlier faults in it are dropped.
  Matriz errores = NuevosErrores();
  int16_t contador = 0;
  AgregarFallo(errores, contador, codigo, valor);
  return Valor(std::move(errores));
}

}  // namespace

void cImportacion::setDeclaracion(const Valor& valor) { declaracion_ = CLng(valor); }

void cImportacion::importDeclarado(QString& strLineaLectura, Valor& vBufferErrores, int32_t&) {
  // Must come first: the clean-up changes the line itself, and the position it returns is the only
  // trace left of the invalid character.
  const qsizetype noValido = LimpiarLineaLeida(strLineaLectura);
  if (!ComprobarTipoRegistro(strLineaLectura, vBufferErrores)) {
    if (noValido) AgregarFalloCaracterNoValido(vBufferErrores.matriz(), noValido);
    // Both enumerations use 5 for an unknown type, so one value serves for the two.
    sujeto_ = resultado_ = SujetoLinea::Desconocido;
    return;
  }
  switch (strLineaLectura[0].unicode()) {
    case u'1':
      // The declarant record of an import is neither checked nor compared.
      sujeto_ = SujetoLinea::Declarante;
      break;
    case u'2':
      sujeto_ = SujetoLinea::Declarado;
      // A rejected line gets no field checks and no fault for an invalid character; its buffer
      // stays as the type check left it.
      resultado_ = rechazarDeclaracion_
                       ? uint8_t{ResultadoLinea::Rechazado}
                       : ProcesarLineaDeclarado(strLineaLectura, vBufferErrores, false, noValido);
      break;
    default:
      break;
  }
}

void cImportacion::ValDeclaracion(QString& strLineaLectura, Valor& vBufferErrores, int32_t&) {
  const qsizetype noValido = LimpiarLineaLeida(strLineaLectura);
  if (!ComprobarTipoRegistro(strLineaLectura, vBufferErrores)) {
    if (noValido) AgregarFalloCaracterNoValido(vBufferErrores.matriz(), noValido);
    sujeto_ = resultado_ = SujetoLinea::Desconocido;
    return;
  }
  switch (strLineaLectura[0].unicode()) {
    case u'1':
      resultado_ = ValidarLineaDeclarante(strLineaLectura, vBufferErrores, noValido);
      sujeto_ = SujetoLinea::Declarante;
      // Set even when the declarant line has faults, so the declared lines after it are still
      // checked.
      exisDte_ = true;
      break;
    case u'2':
      sujeto_ = SujetoLinea::Declarado;
      // Tested before the rejection: without a declarant line the answer is a fault, whatever the
      // flag says.
      if (!exisDte_) {
        vBufferErrores = UnFallo(kFalloSinDeclarante, QStringLiteral(" "));
        if (noValido) AgregarFalloCaracterNoValido(vBufferErrores.matriz(), noValido);
        resultado_ = ResultadoLinea::ConFallos;
      } else if (rechazarDeclaracion_) {
        resultado_ = ResultadoLinea::Rechazado;
      } else {
        resultado_ = ProcesarLineaDeclarado(strLineaLectura, vBufferErrores, true, noValido);
      }
      break;
    default:
      break;
  }
}

int32_t cImportacion::ValidarDeclaracionDte(QString& strLineaLectura, Valor& vBufferErrores) {
  static const PosicionCampo kEjercicio = PosicionDeclarante(u"EJERCICIO");
  static const PosicionCampo kPeriodo = PosicionDeclarante(u"PERIODO");
  // The period is checked with the two characters after it, the first two
  // of the record count.
  static const PosicionCampo kPeriodoAmpliado{kPeriodo.posicion, kPeriodo.longitud + 2};
  const QString ejercicio = TextoCampo(strLineaLectura, kEjercicio).toString();
  const QString periodo = TextoCampo(strLineaLectura, kPeriodo).toString();
  if (!General::EsNumericoGuion(ejercicio) ||
      !General::EsNumericoGuion(TextoCampo(strLineaLectura, kPeriodoAmpliado).toString())) {
    // The flag outlives this call so that the declared lines that follow are turned away.
    rechazarDeclaracion_ = true;
    vBufferErrores = UnFallo(kFalloNoNumerico, QStringLiteral("Ejercicio - ") + ejercicio +
                                                   QStringLiteral(" : Periodo - ") + periodo);
    return kDeclaracionRechazada;
  }
  // Digits and "-" that read as no number ("--") match no return either.
  const auto anio = LeerNumero(ejercicio);
  // The period is compared by closing month and by type, because a month and a quarter can end
  // alike: March and the first quarter both end in month 3.
  const bool coincide = anio && LeerNumero(periodo) && *anio == ejercicio_ &&
                        General::MesFinPeriodo(periodo) == periodo_ &&
                        General::TipoPeriodo(periodo) == periodicidad_;
  // A match leaves the buffer and the flag as they were; it does not clear an earlier rejection.
  if (coincide) return 0;
  rechazarDeclaracion_ = true;
  vBufferErrores = UnFallo(kFalloOtraDeclaracion, ejercicio + QStringLiteral(" - ") + periodo);
  return kDeclaracionRechazada;
}

uint8_t cImportacion::ValidarLineaDeclarante(const QString& linea, Valor& errores,
                                             qsizetype noValido) const {
  Matriz fallos = ValidarRegistroDeclarante(DesglosarRegistroDeclarante(linea), kLongitudRegistro,
                                            ejercicioMax_, ejercicioMin_, linea);
  if (noValido) AgregarFalloCaracterNoValido(fallos, noValido);
  // Read before the array is moved into the buffer, since it cannot be relied on afterwards.
  const bool correcta = SinFallos(fallos);
  errores = Valor(std::move(fallos));
  return correcta ? ResultadoLinea::Correcto : ResultadoLinea::ConFallos;
}

// Hands back the verdict for the caller to store. The line is changed only before it is split,
// because the split record reads its text.
uint8_t cImportacion::ProcesarLineaDeclarado(QString& linea, Valor& errores, bool soloValidar,
                                             qsizetype noValido) const {
  // Greece's own code is the one the store and the files carry.
  static const PosicionCampo kPais = PosicionDeclarado(u"PAIS");
  if (SinBlancos(TextoCampo(linea, kPais)) == u"EL")
    linea.replace(kPais.posicion - 1, kPais.longitud, QStringLiteral("GR"));
  // Split once: the checks and the save read the line's fields in place.
  RegistroPartido registro(linea, estatal_);
  // Needed before the save for more than the verdict: on import it puts the neutral values into
  // the same record that is inserted below.
  Matriz fallos = ValidarRegistroPartido(registro, kLongitudRegistro, mdblec_, ejercicio_, periodo_,
                                         linea, soloValidar ? kModoValidar : kModoImportar);
  // A character the file's encoding does not hold: the line is not stored.
  if (noValido) AgregarFalloCaracterNoValido(fallos, noValido);
  // Taken after the invalid character is added, so that fault alone is enough to stop the save,
  // and before the array is moved away.
  const bool correcta = SinFallos(fallos);
  // The line's fault array is already there (ComprobarTipoRegistro): the new
  // one takes its place.
  if (errores.EsMatriz())
    errores.matriz() = std::move(fallos);
  else
    errores = Valor(std::move(fallos));
  if (!correcta) return ResultadoLinea::ConFallos;
  if (soloValidar) return ResultadoLinea::Correcto;

  cDeclarado declarado;
  declarado.mdbmod = mdbmod_;
  // Set before the insert because the record built for it takes this converted year as an
  // argument.
  declarado.EjercicioDestino = AEntero16(ejercicio_);
  declarado.InsertarDeclarado(
      RegistroImportado(registro, declaracion_, declarado.EjercicioDestino));
  return ResultadoLinea::Correcto;
}

}  // namespace Kendrum
