#pragma once
// What the returns window hands over to the output folder: the print and save
// state before the print and save dialog opens, the import run's target
// before the import window opens, the telematic run, and the detail listing
// printed or written. The returns window
// owns this interface; output implements it and registers it at load time
// (Enganche), so that a button leads to the code it runs. The two windows
// are still opened by their names.

#include <cstdint>

#include "library/data/Valor.h"

class QWidget;

// The current return as the print and save dialog shows it.
struct DatosImpresion {
  int32_t ejercicio = 0;
  int16_t periodo = 0;
  int16_t periodicidad = 0;
  // The return carries a number of its own.
  bool conNumero = false;
};

// The return an import fills, and its declarant.
struct DatosImportacion {
  int32_t declaracion = 0;
  int32_t declarante = 0;
  int16_t ejercicio = 0;
  int16_t periodicidad = 0;
  int16_t periodo = 0;
};

class SalidaDeclaracion {
 public:
  static constexpr const char* kNombre = "SalidaDeclaracion";

  virtual ~SalidaDeclaracion() = default;

  // The print and save state set to `datos`, as opened from the returns
  // window.
  virtual void PrepararImpresion(const DatosImpresion& datos) = 0;
  // The import run's target set to `datos`.
  virtual void PrepararImportacion(const DatosImportacion& datos) = 0;
  // The telematic run over the current return, placed over `ventana`: the
  // tax numbers checked, the file chosen, the split asked, the files written
  // and the submission page opened. True when files were written; a fault
  // of the writing reaches the caller.
  virtual bool EnviarDeclaracionTelematica(QWidget* ventana) = 0;
  // The detail listing of the current return for `peticion`
  // (PeticionDetalles), printed on the printer the program prints on without
  // asking.
  virtual void ImprimirListadoDetalles(const Kendrum::Valor& peticion) = 0;
  // The same listing written to the file the user chose
  // (objSelFichero().RutaFichero).
  virtual void GrabarDetalles(const Kendrum::Valor& peticion) = 0;
};
