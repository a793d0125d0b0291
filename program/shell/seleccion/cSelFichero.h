#pragma once
// The state of the file choice, one shared instance for the whole run
// (objSelFichero()): the path offered, the path chosen and whether the
// choice was cancelled; and the address of the submission web page.

#include <QString>

class cSelFichero {
 public:
  // The path offered first; set by the caller before the choice, replaced by
  // the chosen path when the choice is accepted.
  QString RutaPorDefecto;
  // The path chosen: RutaPorDefecto when a file-choice control starts, the
  // control's path when the choice is accepted.
  QString RutaFichero;
  // True when the choice was cancelled; false when a control starts.
  bool cancelar = false;

  // The submission web page's address from the reference database. A fault
  // is raised again with "cSelFichero.RecogerRutaURL" and a line break in
  // front of its description.
  QString RecogerRutaURL();
};
