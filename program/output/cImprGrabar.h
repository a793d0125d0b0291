#pragma once
// The print-and-save state of the current return (objImprGrabar()) and the
// two runs that write its submission files from the current declarant and
// return: the CD/DVD file of the print and save dialog, and the telematic run
// of the returns window (SalidaDeclaracion).
//
// The rows are streamed by the writer (EscritorSoporte), which also sums each
// file's totals, so no copy of the return's rows is kept here.

#include <QString>
#include <QStringList>

#include <cstdint>

#include "program/output/soporte/EscritorSoporte.h"
#include "program/output/soporte/RegistrosEnvio.h"

class QWidget;

class cImprGrabar {
 public:
  // Year of every record of the file; 0 once the print and save dialog closed.
  int32_t Ejercicio = 0;
  // Month 1 to 12; a quarter is its last month.
  int16_t Periodo = 0;
  // 1 monthly, 2 quarterly.
  int16_t Periodicidad = 0;
  // 0 telematic, 1 DVD, 2 CD: the support letter "T", "D" or "C".
  int32_t ModoPresentacion = 0;
  // The return carries a number of its own; shown by the print and save dialog.
  bool NoSeq = false;
  // 1 when the print and save dialog was opened from the returns window.
  int32_t ProcImprimir = 0;
  // The copy being printed: 1 draft, 2 taxpayer's, 3 administration's.
  int32_t Impreso = 0;
  // The presentation date as typed, printed on the form.
  QString FechaPresentacion;
  // The files the last telematic writing put in place, in order.
  QStringList FicherosGrabados;

  // Clears the year; the print and save dialog calls it when it closes.
  void InicializarDatos() { Ejercicio = 0; }

  // What every record of a file of the current return repeats, and the
  // current return's own marks.
  DatosEnvio Envio() const;
  static DeclaracionEnvio Declaracion();

  // The whole current return in the one file chosen (objSelFichero()
  // RutaFichero), under the progress window the caller shows.
  void GrabarDeclaracionesParaEnvioFicheroUnico();

  // The telematic file or parts at the chosen path, under the progress
  // window without its Cancel button; false when the user declined a split
  // or the replacing of files already there (nothing written). The chosen
  // path then names the last part.
  bool GrabarDeclaracionesParaEnvioFicheroTelematico();

  // The returns window's telematic run over the current return: the tax
  // numbers checked under the please-wait note, the file chosen, the split
  // and the replacing of existing files asked, the files written and the
  // submission page opened, or, when it cannot be, the files and the page's
  // address told; `ventana` is the returns window, which the progress
  // window and the file choice are placed over. True when files were
  // written. The main window takes input again on every way out; a fault of
  // the writing reaches the caller.
  bool EnviarDeclaracionTelematica(QWidget* ventana);
};
