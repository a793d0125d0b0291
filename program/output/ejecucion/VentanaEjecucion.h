#pragma once
// What the import and file-validation windows share around the run of a
// record file: the counters and the progress window following the run, the
// run stopped between two lines by the Cancelar button or by the close box,
// the one button left for leaving once the run has ended, and the window as
// it opened again for another file chosen after that.

#include <memory>
#include <optional>

#include "program/output/ejecucion/EjecucionLineas.h"
#include "program/shell/ventanas/VentanaMDI.h"

class QPushButton;
class ResultadosEjecucion;
class ctrSelFichero;

class VentanaEjecucion : public VentanaMDI {
  Q_OBJECT

 public:
  explicit VentanaEjecucion(QWidget* padre = nullptr);
  ~VentanaEjecucion() override;

 protected:
  // The counters' first row at `arribaResultados` twips, below them the
  // line that names the error file, and the window's buttons: `cmdCerrar`
  // and `cmdEditarErrores` are connected here, under the window's name; the
  // one that runs the file is the window's own. A file chosen in `eleccion`
  // after a run, the one run too (mended since, perhaps), finds the window as
  // it opened (ComoAlAbrir), ready to run it.
  void PrepararEjecucion(int arribaResultados, ctrSelFichero* eleccion, QPushButton* cmdCerrar,
                         QPushButton* cmdEditarErrores);

  // The close box cancels a run, and leaves otherwise.
  void CerrarConMarco() override;
  // How the window leaves.
  virtual void Salir() = 0;
  // What else of the window goes back as it opened for another file chosen
  // after a run, once the counters and the buttons have; by default nothing.
  virtual void ComoAlAbrir() {}

  // Runs the prepared file `ruta` under the progress window titled `titulo`.
  // A fault of the run reaches the caller.
  FinEjecucion Ejecutar(EjecucionLineas& ejecucion, const QString& ruta, const QString& titulo);
  // Tab goes through the window's file choice and options first, then the
  // row of buttons: edit errors, `cmdEjecutar` (the run), Cancelar. Set
  // when the window shows, once it sits in its frame, which remakes the
  // order its controls were made in.
  void BotonesAlFinal(QPushButton* cmdEjecutar) { cmdEjecutar_ = cmdEjecutar; }
  void showEvent(QShowEvent* evento) override;
  // The run has ended: Cancelar goes, and `cmdEjecutar`, which read
  // string `idEjecutar`, reads Cerrar between the places of the two, until
  // another file is chosen.
  void DejarSoloCerrar(QPushButton* cmdEjecutar, int idEjecutar);

  ResultadosEjecucion& resultados() { return *resultados_; }
  QPushButton* cmdEditarErrores() const { return cmdEditarErrores_; }

 private:
  // Cancelar cancels a run; once it reads Cerrar, it leaves.
  void cmdCerrar_Click();
  // The error file's full path, shown at `arriba` twips.
  void MostrarArchivoErrores(int arriba);
  // A file chosen after a run: the counters at 0, the error file not
  // offered, Cerrar and the run button back as they opened.
  void FicheroElegido();

  // The run button as it read and stood before its run ended.
  struct BotonEjecutar {
    QPushButton* boton;
    int idRotulo;
    int izquierda;
  };

  std::unique_ptr<ResultadosEjecucion> resultados_;
  QPushButton* cmdCerrar_ = nullptr;
  QPushButton* cmdEditarErrores_ = nullptr;
  // The run button, put in the Tab order on the first showing.
  QPushButton* cmdEjecutar_ = nullptr;
  // The run going on, if any.
  EjecucionLineas* ejecucion_ = nullptr;
  // Once a run has ended, the run button to put back for the next file.
  std::optional<BotonEjecutar> terminada_;
};

// True when `boton` reads string `id` in the interface language, whatever
// the case.
bool Rotula(const QPushButton* boton, int id);
