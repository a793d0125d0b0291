#include "program/output/ejecucion/EjecucionLineas.h"

#include <algorithm>
#include <memory>

#include "library/data/Fallo.h"
#include "library/validation/SesionImportacion.h"
#include "library/validation/cImportacion.h"
#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/LectorRegistros.h"
#include "program/output/ejecucion/PrepararFicheroImportacion.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/fallos/FallosEscritura.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/fallos/TextoFalloBase.h"

namespace {

namespace Resultado = Kendrum::ResultadoLinea;

// Verdicts the library never answers that the windows have always counted
// as faults, beside its own ConFallos.
constexpr int32_t kOtrosFallos[] = {4, 6};

bool EsFallo(int32_t resultado) {
  return resultado == Resultado::ConFallos ||
         std::ranges::find(kOtrosFallos, resultado) != std::ranges::end(kOtrosFallos);
}

}  // namespace

EjecucionLineas::EjecucionLineas(ModoEjecucion modo, cImportacion& estado, QString carpeta,
                                 QString nifDeclarante)
    : modo_(modo),
      estado_(estado),
      carpeta_(std::move(carpeta)),
      nifDeclarante_(std::move(nifDeclarante)) {}

FinEjecucion EjecucionLineas::Ejecutar(const QString& ruta) {
  cancelado_ = false;
  recuento_ = {};
  // Before the error file is emptied: a file that is not text is refused
  // whole.
  ExigirFicheroTexto(ruta);
  const int32_t total = ContarLineas(ruta, modo_ == ModoEjecucion::Validar);
  if (alEmpezar) alEmpezar(total);
  // The verdict state belongs to one run: a rejection or a fault of an
  // earlier run must not reach this one's first line.
  estado_.RecDeclaracion = false;
  estado_.ResultImp = Resultado::Correcto;
  if (modo_ == ModoEjecucion::Validar) {
    estado_.ExisDte = false;
    estado_.DescartarTotales();
  }
  LectorRegistros entrada(ruta);
  ArchivoErrores errores(carpeta_, estado_.Estatal, BaseIdioma, nifDeclarante_);
  FinEjecucion fin;
  try {
    fin = Recorrer(entrada, errores, total);
  } catch (...) {
    try {
      errores.Cerrar();
    } catch (...) {
      // The run's own fault is the one to report.
    }
    throw;
  }
  errores.Cerrar();
  return fin;
}

FinEjecucion EjecucionLineas::Recorrer(LectorRegistros& entrada, ArchivoErrores& errores,
                                       int32_t total) {
  const auto sesion = modo_ == ModoEjecucion::Importar
                          ? std::make_unique<Kendrum::SesionImportacion>(RutaMdbMod)
                          : std::make_unique<Kendrum::SesionImportacion>();
  int32_t numero = 0;
  bool detenida = false;
  while (!entrada.Fin() && !cancelado_ && !detenida) {
    QString linea = entrada.Linea();
    ++numero;
    int32_t tipo;
    if (modo_ == ModoEjecucion::Importar) {
      tipo = estado_.importDeclarado(linea, errores, numero);
    } else {
      tipo = estado_.ValDeclaracion(linea, errores, numero);
      // A file that does not begin with a declarant record is not read on:
      // its first record stands for the missing one.
      if (tipo != TipoLinea::Ninguna && !estado_.ExisDte) {
        estado_.ImpAct = tipo = TipoLinea::Declarante;
        detenida = true;
      }
    }
    detenida = Contar(tipo, estado_.ResultImp) || detenida;
    if (detenida) {
      // The records not read count as ignored.
      const int32_t restantes = std::max(0, total - recuento_.registros);
      recuento_.ignorados += restantes;
      recuento_.registros += restantes;
      recuento_.lineas += restantes;
    }
    if (alPaso) alPaso(PasoLinea{numero, tipo, estado_.ResultImp, recuento_});
  }
  sesion->Terminar();
  if (detenida) return FinEjecucion::Detenida;
  return cancelado_ ? FinEjecucion::Cancelada : FinEjecucion::Completa;
}

bool EjecucionLineas::Contar(int32_t tipo, int32_t resultado) {
  Recuento& r = recuento_;
  const bool validar = modo_ == ModoEjecucion::Validar;
  switch (tipo) {
    case TipoLinea::Declarado:
      ++r.registros;
      if (resultado == Resultado::Correcto)
        ++r.correctos;
      else if (resultado == Resultado::Rechazado)
        ++r.ignorados;
      else if (EsFallo(resultado))
        ++r.erroneos;
      break;
    case TipoLinea::Desconocida:
      if (validar) ++r.registros;
      ++r.erroneos;
      break;
    case TipoLinea::Declarante:
      // An import takes the target return's own declarant, so the file's
      // counts nowhere.
      if (!validar) return false;
      ++r.registros;
      ++r.lineas;
      if (resultado == Resultado::Correcto)
        ++r.correctos;
      else if (resultado == Resultado::Rechazado)
        ++r.ignorados;
      else if (EsFallo(resultado) || resultado == Resultado::Desconocido) {
        ++r.erroneos;
        return true;
      }
      return false;
    default:
      // A line the library leaves unclassified counts nowhere.
      return false;
  }
  ++r.lineas;
  return false;
}

VeredictoValidacion Veredicto(FinEjecucion fin, const Recuento& recuento,
                              const cImportacion& estado) {
  if (recuento.ignorados > 0 || recuento.erroneos > 0) return VeredictoValidacion::ConFallos;
  if (fin != FinEjecucion::Completa) return VeredictoValidacion::Cancelado;
  return estado.VerificarTotales() ? VeredictoValidacion::Valido
                                   : VeredictoValidacion::TotalesDistintos;
}

QString MensajeFalloEjecucion(const Kendrum::Fallo& fallo, int32_t baseIdioma) {
  // A file the run could not write says all itself; so does a return that
  // another copy of the program deleted.
  if (EsFalloEscritura(fallo)) return fallo.Descripcion();
  if (EsFilaEliminada(fallo)) return TextoFalloBase(fallo, baseIdioma);
  const int id = fallo.Numero() == Kendrum::FalloArchivoNoEncontrado ? 308 : 310;
  return TablaCadenas::Texto(baseIdioma + id) + u' ' + fallo.Descripcion();
}
