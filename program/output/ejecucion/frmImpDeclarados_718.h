#pragma once
// The import window: reads a record file into the return chosen in the
// returns window, which set the run state (objImportacion) to that return
// and its declarant before opening this window by name. The user chooses the
// file and starts the run; the counters, the bars and the progress window
// show it line by line, the faults go to the error file. Once a run has
// ended, another file chosen is run as on opening; on leaving, the returns
// window comes back with the declarant current again.

#include "program/output/ejecucion/VentanaEjecucion.h"

class QPushButton;
class ctrSelFichero;

class frmImpDeclarados_718 : public VentanaEjecucion {
  Q_OBJECT

 public:
  explicit frmImpDeclarados_718(QWidget* padre = nullptr);

 protected:
  // The returns window, then the declarant current again.
  void Salir() override;

 private:
  void PonerRotulos();
  void cmdImportar_Click();
  void Importar(const QString& elegida);
  // The run ended: the buttons for leaving, the error file at hand.
  void Terminar();

  ctrSelFichero* ctrSelFichero_ = nullptr;
  QPushButton* cmdImportar_ = nullptr;
};
