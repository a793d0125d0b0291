#pragma once
// One run of a prepared record file through the library, line by line: an
// import into the target return or a validation that saves nothing. The
// import window, the file-validation window and the benchmark all run files
// this way. The run knows nothing about windows: it announces how many lines
// the progress counts, reports every line with the counters as they stand,
// and looks at its cancel flag before each line; the window's progress
// display runs the pending events, so Cancelar() arrives between lines.
//
// An import is one transaction of the library (SesionImportacion): the
// records imported before the end, a cancel or a fault stay; a crash leaves
// the return as it was. Every run empties the error file "ErrImp718.txt" and
// writes the faults of its lines there.

#include <QString>

#include <cstdint>
#include <functional>

class ArchivoErrores;
class LectorRegistros;
class cImportacion;
namespace Kendrum {
class Fallo;
}

enum class ModoEjecucion { Importar, Validar };

// The counters of the windows. `lineas`: the lines counted in the total;
// `registros`: the records read; then the correct, rejected (ignored) and
// faulty ones. An import counts only declared records and unrecognised
// lines; a validation also counts the declarant record.
struct Recuento {
  int32_t lineas = 0;
  int32_t registros = 0;
  int32_t correctos = 0;
  int32_t ignorados = 0;
  int32_t erroneos = 0;

  bool operator==(const Recuento&) const = default;
};

struct PasoLinea {
  int32_t numero;     // in the file, from 1
  int32_t tipo;       // TipoLinea of this line
  int32_t resultado;  // ResultadoLinea after it
  const Recuento& recuento;
};

// How a run ended. A validation stops by itself after a declarant record
// with faults, or when the file does not begin with one.
enum class FinEjecucion { Completa, Cancelada, Detenida };

class EjecucionLineas {
 public:
  // The faults' messages use `nifDeclarante` (the current declarant's tax
  // number) and the interface language; the error file goes to `carpeta`.
  EjecucionLineas(ModoEjecucion modo, cImportacion& estado, QString carpeta,
                  QString nifDeclarante = {});

  // Before the first line: the lines the progress counts (an import, every
  // line; a validation, the records "1" and "2").
  std::function<void(int32_t total)> alEmpezar;
  // After every line.
  std::function<void(const PasoLinea&)> alPaso;

  // Runs the prepared file `ruta`. A file that is not text (FicheroTexto) is
  // a fault before anything is written. A fault of a file, of the database
  // or of the library ends the run: the error file keeps the faults found so
  // far, an import keeps the records imported so far, and the fault reaches
  // the caller.
  FinEjecucion Ejecutar(const QString& ruta);
  // Stops the run before its next line.
  void Cancelar() { cancelado_ = true; }
  const Recuento& recuento() const { return recuento_; }

 private:
  FinEjecucion Recorrer(LectorRegistros& entrada, ArchivoErrores& errores, int32_t total);
  // Counts one line; true when the validation must stop.
  bool Contar(int32_t tipo, int32_t resultado);

  ModoEjecucion modo_;
  cImportacion& estado_;
  QString carpeta_;
  QString nifDeclarante_;
  bool cancelado_ = false;
  Recuento recuento_;
};

enum class VeredictoValidacion { Valido, ConFallos, TotalesDistintos, Cancelado };

// The verdict of a validation run: a faulty or rejected record makes the
// file invalid; a cancelled run has none; otherwise the declarant record's
// totals decide (a file without declarant record is a fault).
VeredictoValidacion Veredicto(FinEjecucion fin, const Recuento& recuento,
                              const cImportacion& estado);

// What the windows show for a fault that ended a run: "file not found" or
// "import failed", in the interface language, and the fault's description;
// for a file the run could not write, that file's message alone; for a
// return another copy of the program deleted, that it is gone and nothing
// was saved.
QString MensajeFalloEjecucion(const Kendrum::Fallo& fallo, int32_t baseIdioma);
